/*
 * Models a satellite receiver whose fix depends on how long corrections have kept coming. Receive
 * and Update feed it, and both go through NoteCorrection, which keeps the start of the unbroken
 * run and the time at which it lapses. Quality is worked out from these on each call, and the
 * satellites, the position fields and the NMEA sentences follow from it, so time alone can change
 * what they say.
 */
#include "simulator/scanner/RtkReceiver.h"

#include <QDateTime>
#include <QtMath>

namespace Simulator {
namespace {

constexpr GeoPosition Site{47.3769, 8.5417, 455.3};
constexpr double GeoidHeight = 47.3;
constexpr double MetresPerDegree = 111'320;
constexpr std::chrono::seconds CorrectionLife{10};
constexpr qsizetype MaxReceived = 16 << 20;

// NMEA joins degrees and minutes: 47.3769 with two digits becomes 4722.61400000. The angle must
// not be negative, as the hemisphere letters are fixed.
QString DegreesAndMinutes(double angle, int degreeDigits) {
    const int degrees = static_cast<int>(angle);
    return QString::asprintf("%0*d%011.8f", degreeDigits, degrees, (angle - degrees) * 60);
}

/// The time of day, to hundredths.
QString NmeaTime(const QDateTime& utc) {
    // Cuts the last digit without rounding: 56.789 s becomes 56.78.
    return utc.toString("HHmmss.zzz").chopped(1);
}

/// Latitude and longitude, each followed by its hemisphere.
QStringList NmeaPlace(const GeoPosition& position) {
    return {DegreesAndMinutes(position.latitude, 2), "N", DegreesAndMinutes(position.longitude, 3), "E"};
}

QString Sentence(const QStringList& fields) {
    const QString body = fields.join(',');
    // The checksum covers what lies between the dollar sign and the asterisk, commas included.
    unsigned checksum = 0;
    for (const QChar character : body)
        checksum ^= character.unicode();
    return '$' + body + QString::asprintf("*%02X\r\n", checksum);
}

} // namespace

void RtkReceiver::Receive(const Json& record) {
    const auto bytes =
        QByteArray::fromBase64Encoding(TextMember(record, "RTCM").toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes || bytes.decoded.isEmpty())
        return;
    _received += bytes.decoded;
    // Dropping to half the limit, 8 MiB, means that the next trim comes only after another 8 MiB.
    if (_received.size() > MaxReceived)
        _received = _received.last(MaxReceived / 2);
    // The bytes are kept with either source, but improve the fix only with the external one.
    if (source == RtcmSource::External)
        NoteCorrection();
}

void RtkReceiver::Update(const QVector3D& walked) {
    _walked = walked;
    if (source == RtcmSource::Internal && _hasAccount)
        NoteCorrection();
}

bool RtkReceiver::IsCorrected() const {
    return !_correctionsExpire.hasExpired();
}

FixQuality RtkReceiver::Quality() const {
    if (reportedQuality)
        return *reportedQuality;
    if (_device.Has(Fault::RtkFailing))
        return FixQuality::Abnormal;
    // The -1 keeps an uncorrected receiver at Single even when fixStep is zero. The timer is read
    // only during a run, when it has been started.
    const Milliseconds corrected(IsCorrected() ? _correctedFor.elapsed() : -1);
    if (corrected < _device.options.fixStep)
        return FixQuality::Single;
    // With a step of 5000 ms, Float lasts from 5000 to 9999 ms and Fixed begins at 10000. Halving
    // the elapsed time avoids overflow with a very long step.
    return corrected / 2 < _device.options.fixStep ? FixQuality::Float : FixQuality::Fixed;
}

// A degree of longitude shrinks with the cosine of the latitude, here to about 75.4 km, so 10 m
// east adds some 0.00013 degrees.
GeoPosition RtkReceiver::Position() const {
    // The building's x axis points east.
    return {Site.latitude + _walked.y() / MetresPerDegree,
            Site.longitude + _walked.x() / (MetresPerDegree * std::cos(qDegreesToRadians(Site.latitude))),
            Site.height + _walked.z()};
}

int RtkReceiver::Satellites() const {
    if (Quality() <= FixQuality::None)
        return 0;
    return IsCorrected() ? 27 : 18;
}

double RtkReceiver::Hdop() const {
    return IsCorrected() ? 0.7 : 1.2;
}

QString RtkReceiver::Gga() const {
    if (Quality() <= FixQuality::None)
        return Sentence({"GNGGA,,,,,,0,00,99.9,,,,,,"});
    const GeoPosition position = Position();
    // The last entry holds two fields, age and station, so its bare comma leaves both empty. The
    // quality is sent as its enumerator's number.
    return Sentence(QStringList{"GNGGA", NmeaTime(QDateTime::currentDateTimeUtc())} + NmeaPlace(position) +
                    QStringList{QString::number(static_cast<int>(Quality())), QString::number(Satellites()),
                                QString::number(Hdop(), 'f', 1), QString::number(position.height - GeoidHeight, 'f', 3),
                                "M", QString::number(GeoidHeight, 'f', 3), "M", IsCorrected() ? "1.0,0047" : ","});
}

QStringList RtkReceiver::Sentences() const {
    const bool hasFix = Quality() > FixQuality::None;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Without a fix, four empty strings take the place of the position, so that the later RMC
    // fields keep their places.
    return {Gga(),
            Sentence(QStringList{"GNRMC", NmeaTime(now), hasFix ? "A" : "V"} +
                     (hasFix ? NmeaPlace(Position()) : QStringList{"", "", "", ""}) +
                     QStringList{"0.0", "0.0", now.toString("ddMMyy"), "", "", hasFix ? "D" : "N"}),
            Sentence({"GNGSA", "A", hasFix ? "3" : "1", "02", "05", "07", "09", "13", "16", "20", "26", "29", "30", "",
                      "", "1.4", QString::number(Hdop(), 'f', 1), "1.1"}),
            Sentence({"GPGSV", "1",  "1",  "04", "02",  "45", "120", "42", "05",  "30",
                      "200",   "38", "07", "60", "310", "45", "09",  "15", "050", "33"})};
}

void RtkReceiver::NoteCorrection() {
    // Must be asked before the deadline is extended, or a new run would not restart the clock. A
    // gap of more than ten seconds thus sends the fix back to Single.
    if (!IsCorrected())
        _correctedFor.start();
    _correctionsExpire.setRemainingTime(CorrectionLife);
}

} // namespace Simulator
