/*
 * Creates the health manager with its overview and detail screens, and links them. Both screens
 * are built from the same module table, so a module's cell and its tab share a position and a
 * name, and the lists kept for QML follow that order.
 */
#include "scene/health/Health.h"

#include "Scripts/UI/HMS/HmsManager.h"

namespace Quorvel::Screens {
namespace {

using enum Types::HmsCheckType;

/// In the order of both screens.
constexpr std::array Modules{Device, LiDAR, IMU, Camera, RTK, Battery, Disk};

} // namespace

// The manager gets its panel pointers last, because the two calls before are what set them.
Health::Health(Engine::Scene& scene, Windows& windows) {
    auto& manager = scene.Create<UI::HmsManager>("HmsManager");
    CreateOverview(scene);
    CreateDetail(scene);
    manager.loginPanel = &windows.home;
    manager.hmsPanel = overview;
    manager.hmsDetailPanel = detail;
}

void Health::CreateOverview(Engine::Scene& scene) {
    overview = &scene.Create<UI::HmsPanel>("HmsPanel");
    for (const auto module : Modules) {
        auto& cell = overview->Object().CreateChild(Common::EnumName(module)).AddComponent<UI::HmsCell>(module);
        overview->cells.push_back(&cell);
        _cells << QVariant::fromValue(&cell);
    }
}

void Health::CreateDetail(Engine::Scene& scene) {
    detail = &scene.Create<UI::HmsDetailPanel>("HmsDetailPanel");
    detail->stateItem = &detail->Object().CreateChild("State").AddComponent<UI::HmsDetailStateItem>();
    // Iterates by reference, since the list keeps the address of the panel's own line.
    for (Engine::TextWidget& line : detail->textQueue)
        _lines << QVariant::fromValue(&line);

    detail->checkItemContainer = &detail->Object().CreateChild("Tabs");
    std::vector<Engine::ToggleWidget*> toggles;
    for (const auto module : Modules) {
        auto& tab =
            detail->checkItemContainer->CreateChild(Common::EnumName(module)).AddComponent<UI::HmsCheckItem>(module);
        toggles.push_back(&tab.tgl);
        _tabs << QVariant::fromValue(&tab);
    }
    // The tabs join one group only after the loop has gathered them all.
    Engine::ToggleWidget::Group(toggles);
}

} // namespace Quorvel::Screens
