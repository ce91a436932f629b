#pragma once

#include "engine/core/Clock.h"
#include "engine/network/HttpClient.h"
#include "engine/network/LinkTransport.h"
#include "engine/phone/Phone.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"

#include <QTimer>

#include <memory>

namespace Engine {

/// The main loop with everything that hangs on it. There is one at a time, made by main() or by a test; the rest of
/// the app reaches its parts through Scene::Current(), Phone::Current() and so on.
class Runtime {
public:
    Runtime(std::unique_ptr<Phone> phone, std::unique_ptr<Clock> clock, std::unique_ptr<HttpTransport> transport,
            std::unique_ptr<LinkTransport> linkTransport);
    ~Runtime();

    static Runtime& Current();

    Scene& GetScene() { return _scene; }
    Phone& GetPhone() { return *_phone; }
    HttpClient& GetHttpClient() { return _httpClient; }
    LinkTransport& GetLinkTransport() { return *_linkTransport; }

    /// Has Qt's event loop run a frame every sixtieth of a second, whether or not anything is repainted.
    void RunFrames();

    /// One frame at the clock's time: the components' steps, then the tasks that are due.
    void Frame();

    Duration Now() const { return _now; }
    Duration Delta() const { return _delta; }

    void ResumeAfter(Duration delay, Continuation continuation);

private:
    /// Makes the runtime current for as long as its other members exist.
    struct Registration {
        explicit Registration(Runtime* runtime);
        ~Registration();
    };

    void ScheduleFrame();

    Registration _registration{this};
    std::unique_ptr<Phone> _phone;
    std::unique_ptr<Clock> _clock;
    Duration _now{};
    Duration _delta{};
    Scheduler _scheduler;
    HttpClient _httpClient;
    std::unique_ptr<LinkTransport> _linkTransport;
    Scene _scene;
    QTimer _frameTimer;
};

} // namespace Engine
