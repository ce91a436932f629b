#pragma once

#include <QString>

namespace Quorvel::Common::DroxNtrip {

/// Makes NMEA position sentences for trying a caster without a device.
struct GGA {
    char flagN = 'N';
    char flagE = 'E';
    double lon = 0; ///< Degrees, never negative: the flags tell the hemisphere.
    double lat = 0;
    int lonDeg = 0;
    int latDeg = 0;
    double lonMin = 0;
    double latMin = 0;
    double height = 0;

    /// A whole sentence of the present time at the fixed test position.
    static QString GetGGA();

    static QString CalcChecksum(const QString& input);

    /// Takes the fixed test position.
    void GenFakeInfo();
    void GenFakeInfo(double latitude, double longitude, double altitude);
};

} // namespace Quorvel::Common::DroxNtrip
