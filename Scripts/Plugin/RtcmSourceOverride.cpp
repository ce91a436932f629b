/*
 * Keeps the chosen correction source in the user's settings and on four radio buttons, and answers
 * which source counts. Load and Set both end by redrawing the buttons; Set also saves. Current
 * prefers the choice while the override is on, and otherwise reads the device's status.
 */
#include "Scripts/Plugin/RtcmSourceOverride.h"

#include "Scripts/Settings.h"
#include "Scripts/SystemMonitor.h"

namespace Quorvel::Plugin {

std::array<std::pair<Engine::ToggleWidget*, RtcmSourceOverride::Source>, 4> RtcmSourceOverride::Radios() {
    return {{{&RadioRtcmSourceDefault, Source::Default},
             {&RadioRtcmSourceIllegal, Source::Forbidden},
             {&RadioRtcmSourceInternal, Source::Internal},
             {&RadioRtcmSourceExternal, Source::External}}};
}

void RtcmSourceOverride::Load() {
    rtcmSourceDebug = Settings::userConfig->GetParam("rtcmSourceDebug", rtcmSourceDebug);
    rtcmDebug = Settings::userConfig->GetParam("rtcmDebug", false);
    ShowChoice();
}

void RtcmSourceOverride::Set(Source value) {
    rtcmSourceDebug = value;
    rtcmDebug = value != Source::Default;
    Settings::userConfig->SetParam("rtcmSourceDebug", rtcmSourceDebug);
    Settings::userConfig->SetParam("rtcmDebug", rtcmDebug);
    Settings::userConfig->Save();
    ShowChoice();
}

std::optional<RtcmSourceOverride::Source> RtcmSourceOverride::Current() const {
    if (!SystemMonitor::systemInfo)
        return std::nullopt;
    // After Set(Internal) this answers Internal whatever the device reports; after Set(Default) it
    // follows the device again.
    return rtcmDebug ? rtcmSourceDebug : static_cast<Source>(SystemMonitor::systemInfo->rtk.rtkData.rtcmSource);
}

void RtcmSourceOverride::ShowChoice() {
    // Without notifying, so that showing a stored choice does not pass for the user making one.
    for (const auto& [radio, source] : Radios())
        radio->SetOnWithoutNotify(source == rtcmSourceDebug);
}

} // namespace Quorvel::Plugin
