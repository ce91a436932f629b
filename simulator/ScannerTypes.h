#pragma once

#include <QByteArray>
#include <QString>

namespace Simulator {

inline constexpr qint64 GiB = qint64{1} << 30;

// The enumerators' values are those of the status message.
enum class RecordState { SelfCheck, Error, Ready, Init, Record, Save, ForceSave };
enum class ResumeStatus { Ready = 1, Collecting, Processing, Succeeded, Failed };
enum class RtcmSource { Default = -2, Forbidden, Internal, External };
enum class FixQuality { Abnormal = -1, None, Single, Differential, Fixed = 4, Float };

/// A rosbridge operation that the scanner accepted from a client.
struct BridgeOperation {
    QString op; ///< "subscribe", "unsubscribe", "advertise" or "unadvertise".
    QString topic;
    QByteArray frame; ///< The JSON as it was sent.
};

} // namespace Simulator
