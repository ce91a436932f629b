#include "Scripts/Common/DroxNtrip/GGA.h"

#include "engine/core/Format.h"

#include <QDateTime>

#include <cmath>

namespace Quorvel::Common::DroxNtrip {

QString GGA::GetGGA() {
    GGA at;
    at.GenFakeInfo();
    const QTime now = QDateTime::currentDateTimeUtc().time();
    const QString body =
        Engine::Format("GNGGA,{0}.{1:02},{2:02}{3:011.8f},{4},{5:03}{6:011.8f},{7},1,14,1.7,{8:.3f},M,-8.200,M,,",
                       now.toString("HHmmss"), now.msec() / 10, at.latDeg, at.latMin, at.flagN, at.lonDeg, at.lonMin,
                       at.flagE, at.height);
    return Engine::Format("${0}*{1}\r\n", body, CalcChecksum(body));
}

QString GGA::CalcChecksum(const QString& input) {
    unsigned sum = 0;
    for (const QChar unit : input)
        sum ^= unit.unicode();
    return Engine::Format("{0:02X}", sum);
}

void GGA::GenFakeInfo() {
    GenFakeInfo(31.2304, 121.4737, 12.5);
}

void GGA::GenFakeInfo(double latitude, double longitude, double altitude) {
    flagN = latitude < 0 ? 'S' : 'N';
    lat = std::abs(latitude);

    flagE = longitude > 180 || (longitude >= -180 && longitude < 0) ? 'W' : 'E';
    if (longitude > 180)
        lon = 360 - longitude;
    else if (longitude < -180)
        lon = longitude + 360;
    else
        lon = std::abs(longitude);

    latDeg = static_cast<int>(lat);
    lonDeg = static_cast<int>(lon);
    latMin = (lat - latDeg) * 60;
    lonMin = (lon - lonDeg) * 60;
    height = altitude;
}

} // namespace Quorvel::Common::DroxNtrip
