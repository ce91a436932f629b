#include "engine/network/NetworkTransport.h"
#include "simulator/CloudService.h"
#include "tests/support/TestRuntime.h"

#include <QFile>

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(NetworkTransport, NeverTakesADownloadThatWasCutShort) {
    Testing::TestRuntime runtime(Testing::Network::Loopback);
    Simulator::CloudService cloud;
    cloud.SetFault(Simulator::Fault::DownloadCutShort);
    NetworkTransport transport;
    const HttpRequest request{.url = cloud.Url() + "/packages/Quorvel_v1.0.0.apk", .filePath = runtime.DataPath("app")};

    // Whether Qt itself notices depends on how the close and the last bytes fall together. Without a length only the
    // close ends the reply, and nothing here could tell a whole package from a part.
    for (int attempt = 0; attempt < 40; ++attempt) {
        cloud.SetFault(Simulator::Fault::DownloadUnframed, attempt % 2 == 1);
        std::optional<HttpFailure> failure;
        const auto exchange =
            transport.Start(request, {[] {}, [&](const HttpResponse& response) { failure = response.failure; }});
        ASSERT_TRUE(runtime.WaitUntil([&] { return failure.has_value(); }));
        ASSERT_EQ(*failure, HttpFailure::Connection);
        ASSERT_FALSE(QFile::exists(request.filePath));
    }
}

} // namespace
} // namespace Engine
