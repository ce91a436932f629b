#pragma once

namespace Engine {
class WindowWidget;
}

namespace Quorvel::ROS {
class RosManager;
}

namespace Quorvel::UI {

class ConfirmationDialog;
class ProgressDialog;
class Toast;

/// What the home screen works with. The scene owns it all.
struct HomeLinks {
    Engine::WindowWidget& window;
    Engine::WindowWidget& debugWindow;
    Engine::WindowWidget& deviceConnectPanel;
    const ROS::RosManager& rosManager;
    Toast& toast;
    ConfirmationDialog& confirmationDialog;
    /// Has no button but yes.
    ConfirmationDialog& noticeDialog;
    ProgressDialog& progressDialog;
};

} // namespace Quorvel::UI
