#pragma once

#include "Scripts/Common/DroxNtrip/DroxResponse.h"
#include "Scripts/Common/TimeCost.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <vector>

namespace Quorvel::Common::DroxNtrip {

/// All that the socket client's threads share with the main thread: positions going out, and reports coming in.
class NtripMailbox {
public:
    struct Call {
        enum class To { Process, Log };

        To to;
        QString text;
    };

    void Process(NtripDataFlag flag, const QString& data = {});
    void Log(const QString& msg);

    /// Holds a thread back while the main thread lags, so that the queue is bounded and still loses nothing.
    void WaitForRoom(const std::stop_token& stop);
    std::vector<Call> TakeCalls();

    /// Also starts the stopwatch.
    void PutSentence(const QString& sentence);

    /// The pending sentence, if it is NMEA. A sender that has been stopped leaves it to its successor.
    std::optional<QString> TakeSentence(const std::stop_token& stop);

    /// The time since the last sentence was put, as text.
    QString MeasureCost();

private:
    void Post(Call call);

    std::mutex _mutex;
    std::condition_variable_any _emptied;
    std::vector<Call> _calls;
    QString _sentence;
    Debug::TimeCost _timeCost{"GGA2RTCM"};
};

} // namespace Quorvel::Common::DroxNtrip
