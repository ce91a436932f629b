#pragma once

#include "Scripts/Common/Types.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Quorvel::Screens {

class View3D;

/// Keeps the 3D view worth looking at: it chooses where the camera starts, and follows the view mode and the
/// colouring, whoever changes them.
class ViewDirector : public Engine::Component {
public:
    ViewDirector(View3D& view, Engine::SceneObject& markerModels) : _view(view), _markerModels(markerModels) {}

    /// Looks at the device from behind and above.
    void ShowDevice();

    /// Looks obliquely down on the whole of the cloud that waits in the feed's queue, with the marker in its middle.
    void ShowQueuedCloud();

protected:
    void OnStart() override { ShowDevice(); }
    void OnFrame() override;

private:
    View3D& _view;
    Engine::SceneObject& _markerModels;
    std::optional<Types::ViewMode> _viewMode;
    Types::CloudType _cloudType = Types::CloudType::TrueColorBased;
};

} // namespace Quorvel::Screens
