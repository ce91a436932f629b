/*
 * Asks the simulated cloud for the latest package of a type, follows the address in the reply and
 * checks the version inside the download.
 */
#include "simulator/CloudService.h"

#include "simulator/Firmware.h"
#include "tests/support/SimulatorProbes.h"

#include <gtest/gtest.h>

namespace Simulator::Probes {
namespace {

TEST(SimulatedCloud, OffersPackagesThatCanBeDownloaded) {
    CloudService cloud({.appVersion = "v1.2.0"});
    const auto latest = [&](const QByteArray& type) {
        return Get(cloud.Port(), "/app-api/pntcld/app-version/latest?type=" + type);
    };
    EXPECT_TRUE(TextMember(latest("4").Data(), "ossApkUrl").endsWith("_v1.2.0.apk"));
    // An unknown type is an error in the reply's code and not a failed request.
    EXPECT_NE(latest("9").Code(), 0);

    const QString url = TextMember(latest("3").Data(), "ossApkUrl");
    ASSERT_TRUE(url.startsWith(cloud.Url() + '/'));
    const QByteArray path = QUrl(url).path().toUtf8();
    EXPECT_EQ(FirmwareVersionOf(Get(cloud.Port(), path).body), "v1.5.0");

    // The fault cuts only the download short; the lookup must still answer.
    cloud.SetFault(Fault::DownloadCutShort);
    EXPECT_TRUE(Get(cloud.Port(), path).failed);
    EXPECT_EQ(latest("3").Code(), 0);
}

} // namespace
} // namespace Simulator::Probes
