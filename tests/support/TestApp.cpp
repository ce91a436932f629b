/*
 * Merges a test's settings into the stored ones, replacing each given top-level key whole, and
 * tells when the link is usable.
 */
#include "tests/support/TestApp.h"

#include "tests/support/TestSettings.h"

namespace Testing {

void TestApp::StoreUserConfig(const Engine::Json& keys) const {
    Engine::Json config = StoredUserConfig(*this);
    config.update(keys);
    WriteUserConfig(*this, config);
}

bool TestApp::IsLinked() const {
    return Ros().isConnected() && Ros().latancyInfoPub.isAvaiable;
}

} // namespace Testing
