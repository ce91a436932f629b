#pragma once

#include "Scripts/Common/DroxNtrip/DroxNtripCommon.h"
#include "tests/support/Printers.h"

#include <thread>

namespace Testing {

/// A socket NTRIP client with all that it has reported. It needs no engine, so it also runs under ThreadSanitizer.
class NtripProbe {
public:
    using Flag = Quorvel::Common::DroxNtrip::NtripDataFlag;

    /// The client keeps time by it after `UseHandClock`.
    Engine::ManualWorkerClock handClock;
    std::optional<Quorvel::Common::DroxNtrip::DroxNtripCommon> client{std::in_place};
    std::vector<Flag> codes;
    QByteArray corrections;
    QString table;
    QString log;

    void UseHandClock() { client.emplace(handClock); }

    void Start(const Quorvel::Common::DroxNtrip::NtripAccount& account, int attempts = 10) {
        client->SetConfig(
            account, [this](const QString& text) { Note(text); }, [this](const QString& line) { log += line + '\n'; },
            attempts);
        client->Start();
    }

    /// Takes the client's reports until `condition` holds.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                                 std::chrono::milliseconds limit = std::chrono::minutes(1)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            client->RunQueuedCalls();
        }
        client->RunQueuedCalls();
        return condition();
    }

    /// Skips the pauses between attempts on the hand clock.
    [[nodiscard]] bool WaitUntilIdle() {
        return WaitUntil([this] {
            if (handClock.Sleepers() > 0)
                handClock.Advance(std::chrono::seconds(1));
            return !client->IsRun();
        });
    }

    /// Moves the hand clock on by `step` each time that a short real wait has not brought `condition` about, and
    /// answers how far, or nothing once that is beyond `limit`. The real waits keep it slower than the client.
    std::optional<std::chrono::milliseconds> HandTimeUntil(const std::function<bool()>& condition,
                                                           std::chrono::milliseconds step,
                                                           std::chrono::milliseconds limit) {
        for (std::chrono::milliseconds passed{}; passed <= limit; passed += step) {
            if (WaitUntil(condition, std::chrono::milliseconds(150)))
                return passed;
            handClock.Advance(step);
        }
        return std::nullopt;
    }

private:
    void Note(const QString& text) {
        const auto response = Quorvel::Common::DroxNtrip::DroxResponse::Parse(text).value();
        codes.push_back(response.code);
        if (response.code == Flag::Connected)
            corrections += QByteArray::fromBase64(response.data.toLatin1());
        else if (response.code == Flag::SourceTableUpdated)
            table = response.data;
    }
};

} // namespace Testing
