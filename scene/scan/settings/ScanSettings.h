/*
 * Declares the controls by which the scan screen's settings are reached, with the wiring split by
 * area into private methods. Buttons, toggles and the display panel are objects held here, while
 * the record panel, the account manager and the opacity range are pointers to objects made
 * elsewhere. The radio toggles are also tied to enum values through two choices at the end of the
 * class.
 */
#pragma once

#include "Scripts/UI/NtripAccountManager/NtripAccountManager.h"
#include "Scripts/UI/RecordPanel.h"
#include "engine/scene/Scene.h"

namespace Quorvel::Screens {

// These appear below as reference parameters only, so a declaration is enough and their headers
// stay out of this one.
class Rtk;
class Scan;
class View3D;

/// The scan screen's RTK, camera and display panels, and their buttons on its rim.
class ScanSettings : public QObject {
    Q_OBJECT
    SCENE_TYPE

public:
    ScanSettings(Engine::Scene& scene, Scan& scan, View3D& view, Rtk& rtk);

    SCENE_REFERENCE(Quorvel::UI::RecordPanel, panel)

    SCENE_REFERENCE(Quorvel::UI::NtripAccountManager, accounts)
    SCENE_VALUE(Engine::ButtonWidget, btnRtkSettings)
    SCENE_VALUE(Engine::ButtonWidget, btnEditAccount)
    SCENE_VALUE(Engine::ButtonWidget, btnSavedAccounts)
    SCENE_VALUE(Engine::ButtonWidget, btnMountPoints)
    SCENE_VALUE(Engine::ButtonWidget, btnRtkSync)
    SCENE_VALUE(Engine::ButtonWidget, btnNetworkTest)
    SCENE_VALUE(Engine::ButtonWidget, btnTutorial)

    /// On the rim in place of the camera's BtnCamSetting, for a model without manual capture.
    SCENE_VALUE(Engine::ButtonWidget, btnCaptureSettings)
    SCENE_VALUE(Engine::ButtonWidget, btnCaptureModeSync)
    SCENE_VALUE(Engine::ButtonWidget, btnCameraSync)

    SCENE_VALUE(Engine::ButtonWidget, btnDisplay)
    SCENE_VALUE(Engine::WindowWidget, displayPanel)
    SCENE_VALUE(Engine::ToggleWidget, radioFirstPerson)
    SCENE_VALUE(Engine::ToggleWidget, radioThirdPerson)
    SCENE_VALUE(Engine::ToggleWidget, radioFreeView)
    SCENE_VALUE(Engine::ToggleWidget, radioTrueColor)
    SCENE_VALUE(Engine::ToggleWidget, radioIntensity)
    SCENE_VALUE(Engine::ToggleWidget, radioHeight)
    SCENE_REFERENCE(Quorvel::UI::ValueRange, pointOpacity)
    SCENE_VALUE(Engine::ButtonWidget, btnInfo)

private:
    void WireRtk(Engine::Scene& scene);
    void WireCamera();
    void WireDisplay(View3D& view);
    void WireWindows();
    UI::ValueRange* AddStepper(const UI::ValueRange::Setup& setup) const;

    // It is given the addresses of the toggles above, so it must stay declared after them: members
    // are built in this order and destroyed in reverse, which keeps the toggles alive as long as
    // the choice.
    UI::RadioChoice<Types::ViewMode> _viewMode{{&radioFirstPerson, Types::ViewMode::FPV},
                                               {&radioThirdPerson, Types::ViewMode::TPP},
                                               {&radioFreeView, Types::ViewMode::FV}};
    // The same order rule holds here as for `_viewMode`.
    UI::RadioChoice<Types::CloudType> _cloudType{{&radioTrueColor, Types::CloudType::TrueColorBased},
                                                 {&radioIntensity, Types::CloudType::IntensityBased},
                                                 {&radioHeight, Types::CloudType::HeightBased}};
};

} // namespace Quorvel::Screens
