#pragma once

#include "Scripts/UI/HMS/HmsManager.h"
#include "tests/support/ScriptedApp.h"
#include "tests/support/StatusBuilder.h"

#include <gtest/gtest.h>

namespace Testing {

/// The started app, with the health components at hand.
struct HealthApp : testing::Test, ScriptedApp {
    HealthApp() {
        Start();
        // The first report of an address is made before the model listens.
        Advance(1.1);
    }

    Quorvel::UI::HmsManager& manager = *Quorvel::UI::HmsManager::Instance();
    Quorvel::UI::HmsPanel& overview = *app.health.overview;
    Quorvel::UI::HmsDetailPanel& detail = *app.health.detail;

    /// A status of a scanner that records to its card.
    static StatusBuilder OnCard(const char* permission) {
        return StatusBuilder()
            .Set("/hardware/disk/use_internal", false)
            .Set("/hardware/disk/external/permission", permission);
    }
};

} // namespace Testing
