#pragma once

#include "engine/drawing/SceneView.h"
#include "tests/journeys/pages/Page.h"

#include <QQuickWindow>

namespace Testing {

/// The album, and the replay that it leads to.
class AlbumPage : public Page {
public:
    using Page::Page;

    void AwaitPictures() {
        const auto& projects = _panel.list.albumRecyclableScroller.projectInfos;
        Await("every project's picture", [&] {
            return !projects.empty() &&
                   std::ranges::none_of(projects, &QImage::isNull, &Quorvel::UI::ProjectInfo::texture);
        });
    }

    void Download(const QString& name) { Act(_panel.BtnDownload, name); }

    enum class Tab { Phone, Device };

    void Replay(const QString& name, Tab tab = Tab::Phone) {
        ui.Tap(tab == Tab::Phone ? app.album.tabLocal : app.album.tabDevice);
        Act(_panel.BtnReplay, name);
    }

    void Rename(const QString& name, const QString& newName) {
        Act(_panel.BtnRename, name);
        ui.Enter(app.album.renameDialog->InputField, newName);
        ui.Tap(app.album.renameDialog->BtnYes);
        ui.See(WithText(newName).In(_panel.list.view));
    }

    void Delete(const QString& name) {
        Act(_panel.BtnDelete, name);
        ui.Tap(app.album.deleteDialog->BtnYes);
        ui.SeeNo(WithText(name));
    }

    /// Waits until the whole cloud has been drawn in the current colouring.
    void AwaitCloud() {
        const auto& ring = *app.view3d.cloudManager;
        const auto& view = *ui.Window().findChild<Engine::SceneView*>();
        // This takes two frames, in which a new colouring reaches the ring.
        ui.See(*app.view3d.window);
        ui.See(app.album.replay->btnBack);
        Await("the whole cloud", [&] {
            return ring.index > 0 && app.view3d.cloudRender->cloudReader.Count() == 0 && view.IsUpToDate() &&
                   std::ranges::none_of(ring.containers, &Quorvel::Render3D::CloudContainer::needApply);
        });
    }

    /// The middle of the window, where no control is.
    QImage CloudPicture() {
        AwaitCloud();
        const QImage picture = ui.Window().grabWindow();
        return picture.copy(QRect(picture.rect().center() / 2, picture.size() / 2));
    }

private:
    void Act(const Engine::ButtonWidget& button, const QString& name) {
        ui.Tap(WithText(name).In(_panel.list.view));
        ui.Tap(button);
    }

    Quorvel::UI::AlbumPanel& _panel = *app.album.panel;
};

} // namespace Testing
