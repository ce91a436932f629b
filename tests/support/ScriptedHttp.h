#pragma once

#include "engine/network/Http.h"

#include <memory>
#include <vector>

namespace Testing {

/// A transport whose requests wait until the test answers them. Each is found by a part of its URL.
class ScriptedHttp final : public Engine::HttpTransport {
public:
    /// Every request so far, oldest first.
    std::vector<Engine::HttpRequest> requests;

    std::vector<Engine::HttpRequest> Requests(const QString& urlPart) const;
    bool IsPending(const QString& urlPart) const;

    /// Answers the oldest waiting request, into its file if it names one. The test fails when none waits. A status of
    /// 400 or above fails the request with its body, as the real transport does. Header names are in lower case.
    void Reply(const QString& urlPart, const QByteArray& body, int status = 200,
               const Engine::HttpHeaders& headers = {});
    void Fail(const QString& urlPart, Engine::HttpFailure failure = Engine::HttpFailure::Connection);
    void Progress(const QString& urlPart, float fraction);

    std::unique_ptr<Exchange> Start(const Engine::HttpRequest& request, Observer observer) override;

private:
    struct Pending {
        Engine::HttpRequest request;
        Observer observer;
    };

    std::shared_ptr<Pending> Find(const QString& urlPart) const;
    std::shared_ptr<Pending> Expect(const QString& urlPart) const;

    std::vector<std::weak_ptr<Pending>> _pending;
};

} // namespace Testing
