#pragma once

#include "Scripts/Common/Types.h"
#include "engine/scene/Component.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "engine/widgets/WindowWidget.h"

namespace Quorvel::Screens {

class View3D;
class Windows;

/// The controls over a replayed cloud. A replay only borrows the 3D view: it hands it back empty, and in the view mode
/// and colouring that the operator scans with.
class Replay : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    Replay(Windows& windows, View3D& view);

    SCENE_REFERENCE(Engine::WindowWidget, window)
    SCENE_VALUE(Engine::TextWidget, textProject)
    SCENE_VALUE(Engine::ButtonWidget, btnBack)
    SCENE_VALUE(Engine::ToggleWidget, radioTrueColor)
    SCENE_VALUE(Engine::ToggleWidget, radioIntensity)
    SCENE_VALUE(Engine::ToggleWidget, radioHeight)

    /// Active when the file has been read and gave no point.
    SCENE_VALUE(Engine::Widget, unreadable)

private:
    Engine::ToggleWidget& RadioOf(Types::CloudType type);
    void Begin();
    void End();
    Engine::Task<> WatchLoading(QString path);

    Windows& _windows;
    View3D& _view;
    Types::ViewMode _scanViewMode = Types::ViewMode::TPP;
    Types::CloudType _scanCloudType = Types::CloudType::TrueColorBased;
    bool _hasPoints = false;
};

} // namespace Quorvel::Screens
