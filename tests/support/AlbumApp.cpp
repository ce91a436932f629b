/*
 * Works the album as a user would, by tapping its buttons and rows, and supplies the project list
 * and preview pictures that a scanner would send. ListOnDevice fills the list, and Listed, Row and
 * Mark then work on what it shows.
 */
#include "tests/support/AlbumApp.h"

#include "engine/core/Files.h"

#include <QBuffer>
#include <QDir>

namespace Testing {

QByteArray PreviewJpeg(const QColor& color) {
    QImage picture(480, 360, QImage::Format_RGB32);
    picture.fill(color);
    QBuffer buffer;
    picture.save(&buffer, "jpeg");
    return buffer.data();
}

QByteArray ProjectListReply(const QStringList& names) {
    Engine::Json data = Engine::Json::array();
    // Lowered by an hour before each use, so the first project gets 1749996400 and every later one
    // is older.
    std::int64_t time = 1'750'000'000;
    for (const QString& name : names)
        data.push_back({{"project_name", name}, {"project_size", 1536}, {"create_time", time -= 3600}});
    return Engine::ToCompactText({{"code", 0}, {"msg", ""}, {"data", data}}).toUtf8();
}

void AlbumApp::ListOnDevice(const QStringList& names) {
    SetLinked(true);
    if (app.windows.album.IsOn()) {
        app.album.btnRefresh.tap();
    } else {
        app.windows.home.TurnOff();
        app.windows.album.TurnOn();
    }
    Http().Reply("/project/get_list", ProjectListReply(names));
}

QStringList AlbumApp::Listed() const {
    QStringList names;
    for (const auto& project : Panel().list.albumRecyclableScroller.projectInfos)
        names += project->projectName;
    return names;
}

Quorvel::UI::AlbumCell& AlbumApp::Row(int index) const {
    return Panel().list.view.AcquireCell<Quorvel::UI::AlbumCell>(index);
}

void AlbumApp::Mark(const QString& name) const {
    // The name must be listed, because indexOf gives -1 for an unknown one and that would be
    // passed on as the row.
    Quorvel::UI::AlbumCell& row = Row(static_cast<int>(Listed().indexOf(name)));
    row.ToggleCheck.tap();
    // Hands back the cell that Row acquired. Callers that use Row directly keep theirs until they
    // release it.
    Panel().list.view.releaseCell(&row);
}

void AlbumApp::WriteData(const QString& path, const QByteArray& content) const {
    QFileInfo(DataPath(path)).dir().mkpath(".");
    Engine::WritePrivateFile(DataPath(path), content);
}

} // namespace Testing
