#pragma once

#include <QByteArray>

namespace Simulator {

/// Wraps a message in an RTCM 3 frame: preamble, length and CRC-24Q.
QByteArray RtcmFrame(const QByteArray& message);

/// One epoch of a base station: its position (1005), then GPS, GLONASS and BeiDou observations of a usual size. The
/// observations are framed and numbered truly, but their content is noise.
QByteArray RtcmEpoch(unsigned number);

} // namespace Simulator
