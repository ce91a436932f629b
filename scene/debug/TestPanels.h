#pragma once

#include "Scripts/DroxPlugin.h"
#include "Scripts/UI/Debug/CheckPingUsbIpPanel.h"
#include "Scripts/UI/Debug/OtherTestPanel.h"
#include "engine/scene/Scene.h"

namespace Quorvel::Screens {

/// The debug window's sections for trying USB discovery, scan resume and the road of the corrections.
class TestPanels : public QObject {
    Q_OBJECT
    SCENE_TYPE

public:
    TestPanels(Engine::Scene& scene, DroxPlugin& droxPlugin, Engine::WindowWidget& debugWindow);

    SCENE_REFERENCE(Quorvel::Test::CheckPingUsbIpPanel, usb)
    SCENE_REFERENCE(Quorvel::Test::OtherTestPanel, other)
    SCENE_REFERENCE(Quorvel::Plugin::RtcmSourceOverride, rtcmOverride)
    SCENE_VALUE(Engine::ToggleWidget, fakeGga)
    SCENE_VALUE(Engine::ButtonWidget, fakeRtcm)

private:
    void WireUsbPanel(Engine::Scene& scene, Engine::WindowWidget& debugWindow);
    void WireCorrections(DroxPlugin& droxPlugin);
};

} // namespace Quorvel::Screens
