#pragma once

#include "tests/support/LiveApp.h"

namespace Testing {

/// Offers the cloud service's firmware, v1.5.0, to its scanner, which has v1.4.0.
struct PromptingApp : LiveApp {
    explicit PromptingApp(const Simulator::ScannerOptions& options) : LiveApp(options) {
        StoreUserConfig({{"firmwareVersionIgnored", ""}});
    }
};

} // namespace Testing
