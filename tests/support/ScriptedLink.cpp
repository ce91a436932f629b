/*
 * Stands in for websockets and TCP pings: what the app sends is parsed and stored, and what the
 * peer would say is passed straight to the app's observer. The socket given to the app holds the
 * lasting reference to that observer, and the link keeps a weak one to the newest. Once the app
 * destroys the socket, delivering and closing do nothing.
 */
#include "tests/support/ScriptedLink.h"

namespace Testing {
namespace {

using Engine::LinkTransport;

class ScriptedSocket final : public LinkTransport::WebSocket {
public:
    ScriptedSocket(ScriptedLink& link, std::shared_ptr<LinkTransport::Observer> observer)
        : _link(link), _observer(std::move(observer)) {}

    // Text that is not valid JSON throws here, in the app's call to send.
    void Send(const QString& text) override { _link.sent.push_back(Engine::Json::parse(text.toStdString())); }

    void Ping() override {
        if (_link.answersPings)
            _observer->onActivity();
    }

private:
    ScriptedLink& _link;
    std::shared_ptr<LinkTransport::Observer> _observer;
};

class ScriptedProbe final : public LinkTransport::Probe {
public:
    explicit ScriptedProbe(bool answered) : _answered(answered) {}

    bool HasAnswered() const override { return _answered; }

private:
    bool _answered;
};

} // namespace

std::vector<Engine::Json> ScriptedLink::Published(const QString& topic) const {
    std::vector<Engine::Json> messages;
    for (const Engine::Json& operation : sent) {
        // Only publications are asked for their topic; `at` throws if a member that is read is
        // missing.
        if (operation.at("op") == "publish" && operation.at("topic").get<QString>() == topic)
            messages.push_back(operation.at("msg"));
    }
    return messages;
}

void ScriptedLink::Deliver(std::string_view frame) const {
    // The lock holds the observer for the whole delivery, even if a callback destroys the socket.
    if (const auto observer = _newest.lock()) {
        QByteArray utf8;
        // Reserves the spare room beyond the text that the transport's interface names, without
        // counting it in the size.
        utf8.reserve(static_cast<qsizetype>(frame.size()) + Engine::LinkTransport::TextSpare);
        utf8.append(frame.data(), static_cast<qsizetype>(frame.size()));
        observer->onActivity();
        observer->onText(utf8);
    }
}

void ScriptedLink::Close() const {
    if (const auto observer = _newest.lock())
        observer->onClosed();
}

std::unique_ptr<LinkTransport::WebSocket> ScriptedLink::Connect(const QString& url, Observer observer) {
    urls.append(url);
    auto shared = std::make_shared<Observer>(std::move(observer));
    // Remembered before the opening is announced, so a callback that already delivers or closes
    // reaches this socket. The announcement comes before `Connect` has returned.
    _newest = shared;
    if (accepting)
        shared->onOpened();
    return std::make_unique<ScriptedSocket>(*this, std::move(shared));
}

// The port is ignored, and the answer is settled now: a later change to `reachableHosts` affects
// only later pings.
std::unique_ptr<LinkTransport::Probe> ScriptedLink::Ping(const QString& host, int) {
    pingedHosts.append(host);
    return std::make_unique<ScriptedProbe>(reachableHosts.contains(host));
}

} // namespace Testing
