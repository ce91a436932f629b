#pragma once

namespace Engine {
class WindowWidget;
} // namespace Engine

namespace Quorvel::Render3D {
class CloudRender;
class OdomRender;
} // namespace Quorvel::Render3D

namespace Quorvel::UI {

class ConfirmationDialog;
class ProgressDialog;
class ProjectNameDialog;
class Toast;

/// What the album works with. All of it belongs to the scene.
struct AlbumLinks {
    Engine::WindowWidget& window;
    Engine::WindowWidget& loginPanel;
    Engine::WindowWidget& recordPanel;
    Engine::WindowWidget& RecordReplayPanel;
    Engine::WindowWidget& ReplayPanel;

    Render3D::OdomRender& odomRender;
    Render3D::CloudRender& cloudRender;

    ProjectNameDialog& RenameDialog;
    ConfirmationDialog& FormatConfirmationDialog;
    ConfirmationDialog& FormatWaitingDialog;
    /// Asks before a download replaces a phone copy that may be of another project.
    ConfirmationDialog& ReplaceDialog;
    ProgressDialog& progressDialog;
    Toast& toast;
    Toast& Toast2;

    /// True, after a toast that says so, while the scanner records.
    bool RefuseWhileBusy() const;

    /// The same from the start of a scan to the end of its saving, while the project in use is not yet whole on the
    /// card: a download would take a part of it, a delete or a format could cost it.
    bool RefuseWhileWorking() const;
};

} // namespace Quorvel::UI
