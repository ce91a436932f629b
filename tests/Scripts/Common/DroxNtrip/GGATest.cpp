#include "Scripts/Common/DroxNtrip/GGA.h"

#include "tests/support/Printers.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace Quorvel::Common::DroxNtrip {
namespace {

TEST(GGA, MakesAWellFormedSentence) {
    EXPECT_EQ(GGA::CalcChecksum("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"), "47");
    EXPECT_EQ(GGA::CalcChecksum(""), "00");

    const QRegularExpression form(
        R"(\A\$(GNGGA,\d{6}\.\d\d,\d{4}\.\d{8},N,\d{5}\.\d{8},E,1,14,1\.7,[-.\d]+,M,[-.\d]+,M,,)\*(..)\r\n\z)");
    const auto match = form.match(GGA::GetGGA());
    ASSERT_TRUE(match.hasMatch()) << GGA::GetGGA().toStdString();
    EXPECT_EQ(match.captured(2), GGA::CalcChecksum(match.captured(1)));
}

TEST(GGA, FoldsAPositionIntoHemispheres) {
    const auto fold = [](double lat, double lon) {
        GGA at;
        at.GenFakeInfo(lat, lon, 10);
        return std::tuple(at.flagN, at.latDeg, at.latMin, at.flagE, at.lonDeg, at.lonMin);
    };
    EXPECT_EQ(fold(-33.5, 200.25), std::tuple('S', 33, 30, 'W', 159, 45));
    EXPECT_EQ(fold(0, -180), std::tuple('N', 0, 0, 'W', 180, 0));
    EXPECT_EQ(fold(1.25, -190.5), std::tuple('N', 1, 15, 'E', 169, 30));
}

} // namespace
} // namespace Quorvel::Common::DroxNtrip
