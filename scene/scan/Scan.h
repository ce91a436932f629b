/*
 * Declares the scan screen: the record panel that does the work, the operating tips, the control
 * points, and the buttons that lie around them.
 */
#pragma once

#include "Scripts/UI/OperatingTip/OperatingTipPanel.h"
#include "Scripts/UI/RecordPanel.h"
#include "scene/scan/ControlPoints.h"

namespace Quorvel::Screens {

// Only references to these types are needed here, which spares the header their includes.
class DeviceLink;
class SharedDialogs;
class View3D;
class Windows;

/// The scan screen with its dialogs. It lies over the 3D view, and is open while Windows::record is.
class Scan : public QObject {
    Q_OBJECT
    SCENE_TYPE

public:
    // The dialogs, link and view have to be complete by now, because their pointers are copied
    // during construction.
    Scan(Engine::Scene& scene, Windows& windows, SharedDialogs& dialogs, DeviceLink& link, View3D& view);

    SCENE_REFERENCE(Quorvel::UI::RecordPanel, panel)
    SCENE_REFERENCE(Quorvel::UI::OperatingTipPanel, tips)
    SCENE_VALUE(Quorvel::Screens::ControlPoints, controlPoints)

    SCENE_VALUE(Engine::ButtonWidget, btnHome)
    SCENE_VALUE(Engine::ButtonWidget, btnAlbum)
    SCENE_VALUE(Engine::ButtonWidget, btnRecord)
    SCENE_VALUE(Engine::ButtonWidget, btnRtk)
    SCENE_VALUE(Engine::ButtonWidget, btnSignal)
    SCENE_VALUE(Engine::ButtonWidget, btnBattery)
    SCENE_VALUE(Engine::WindowWidget, rtkDetail)

private:
    // This step and those below fill in the record panel and are run once, by the constructor.
    void ChooseLook();
    void AddDialogs(Engine::Scene& scene, SharedDialogs& dialogs);
    void AddJobReport(Engine::Scene& scene, Windows& windows, SharedDialogs& dialogs);
    void AddTips(Engine::Scene& scene);
    void BindControls(Windows& windows);
};

} // namespace Quorvel::Screens
