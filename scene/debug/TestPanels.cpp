/*
 * Builds the debug sections and wires their switches. The USB panel and its tester are scene
 * objects created here, while the correction controls act on the plugin passed in.
 */
#include "scene/debug/TestPanels.h"

#include "Scripts/Controller/Usb/UsbNetTester.h"

namespace Quorvel::Screens {

TestPanels::TestPanels(Engine::Scene& scene, DroxPlugin& droxPlugin, Engine::WindowWidget& debugWindow) {
    other = &scene.Create<Test::OtherTestPanel>("OtherTestPanel");
    WireUsbPanel(scene, debugWindow);
    WireCorrections(droxPlugin);
}

void TestPanels::WireUsbPanel(Engine::Scene& scene, Engine::WindowWidget& debugWindow) {
    usb = &scene.Create<Test::CheckPingUsbIpPanel>("CheckPingUsbIpPanel");
    usb->window = &debugWindow;
    usb->usbNetTester = &scene.Create<Usb::UsbNetTester>("UsbNetTester");
    // The listener below runs only when the toggle changes, so the starting state has to be set
    // here.
    usb->panel.SetShown(false);
    usb->_tgl_usbTest.OnValueChanged.AddListener([&panel = usb->panel](bool on) { panel.SetShown(on); });
}

void TestPanels::WireCorrections(DroxPlugin& droxPlugin) {
    rtcmOverride = &droxPlugin.rtcmOverride;
    std::vector<Engine::ToggleWidget*> radios;
    for (const auto& [radio, source] : rtcmOverride->Radios()) {
        radios.push_back(radio);
        // Each binding stores its own copy of the source, so a radio keeps its value after the
        // loop has moved on.
        radio->OnTurnedOn.AddListener(&droxPlugin, std::bind_front(&DroxPlugin::DebugRtcmSource, &droxPlugin, source));
    }
    // Grouping waits until the list holds all the radios.
    Engine::ToggleWidget::Group(radios);

    fakeGga.OnTurnedOn.AddListener(&droxPlugin, [&droxPlugin] { droxPlugin.SendFakeGGAStart(); });
    fakeGga.OnTurnedOff.AddListener(&droxPlugin, [&droxPlugin] { droxPlugin.SendFakeGGAStop(); });
    fakeRtcm.OnClick.AddListener(&droxPlugin, [&droxPlugin] { droxPlugin.SendFakeRTCM(); });
}

} // namespace Quorvel::Screens
