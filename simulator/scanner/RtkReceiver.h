#pragma once

#include "simulator/net/Wire.h"
#include "simulator/scanner/Device.h"

#include <QElapsedTimer>
#include <QVector3D>

namespace Simulator {

struct GeoPosition {
    double latitude;
    double longitude;
    double height; ///< Above the ellipsoid, in metres.
};

/// The scanner's satellite receiver, whose fix goes from single over float to fixed while corrections keep coming.
class RtkReceiver {
public:
    explicit RtkReceiver(const Device& device) : source(device.options.rtcmSource), _device(device) {}

    /// Takes the record that the phone publishes, whose "RTCM" is Base64.
    void Receive(const Json& record);
    /// With an account of its own and the internal source, the scanner fetches corrections by itself.
    void SetHasAccount(bool hasAccount) { _hasAccount = hasAccount; }
    /// `walked` is where the scanner is in the modelled building.
    void Update(const QVector3D& walked);

    bool IsCorrected() const;
    FixQuality Quality() const;
    GeoPosition Position() const;
    int Satellites() const;
    double Hdop() const;
    /// The NMEA sentence, with its line end.
    QString Gga() const;
    /// What the receiver says each second, GGA first, each with its line end.
    QStringList Sentences() const;
    /// The newest megabytes of corrections.
    const QByteArray& Received() const { return _received; }

    RtcmSource source;
    int signalStrength = 24;
    std::optional<FixQuality> reportedQuality;

private:
    void NoteCorrection();

    const Device& _device;
    bool _hasAccount = false;
    QVector3D _walked;
    QByteArray _received;
    QElapsedTimer _correctedFor;
    QDeadlineTimer _correctionsExpire;
};

} // namespace Simulator
