/*
 * Shows a recorded project in the 3D view that scanning also uses, and gives the view settings
 * back afterwards. They are saved when the album opens, may change during the replay, and are
 * restored in End. Begin starts a task that waits for the file and flags one without points.
 */
#include "scene/album/Replay.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Settings.h"
#include "engine/tasks/Waits.h"
#include "scene/Windows.h"
#include "scene/view3d/View3D.h"

#include <QDir>

namespace Quorvel::Screens {

using Types::CloudType;

Replay::Replay(Windows& windows, View3D& view) : window(&windows.replay), _windows(windows), _view(view) {
    Engine::ToggleWidget::Group({&radioTrueColor, &radioIntensity, &radioHeight});
    for (const CloudType type : Common::EnumValues<CloudType>())
        RadioOf(type).OnTurnedOn.AddListener(this, [type] { Settings::cloudType = type; });

    // By the time this window opens, the album has already switched to the free view.
    windows.album.OnTurnedOn.AddListener(this, [this] {
        _scanViewMode = Settings::viewMode;
        _scanCloudType = Settings::cloudType;
    });
    window->OnTurnedOn.AddListener(this, [this] { Begin(); });
    btnBack.OnClick.AddListener(this, [this] { End(); });
    view.cloudRender->OnFileLoaded.AddListener(this,
                                               [this] { _hasPoints = _view.cloudRender->cloudReader.Count() > 0; });
}

Engine::ToggleWidget& Replay::RadioOf(CloudType type) {
    // Any type other than the two tested here gets the true-colour button.
    if (type == CloudType::IntensityBased)
        return radioIntensity;
    return type == CloudType::HeightBased ? radioHeight : radioTrueColor;
}

void Replay::Begin() {
    _windows.album.TurnOff();
    // The scan screen leaves these on when it closes during a scan, and turns them on again by itself.
    _view.cloudRender->SetUpdateEnabled(false);
    _view.odomRender->SetUpdateEnabled(false);
    _view.fingerEvent->SetFocusTraceEnabled(false);

    const QString& path = _view.cloudRender->filePath;
    // The project goes by its folder's name: a path of /data/site1/cloud.bin shows site1.
    textProject.SetText(QFileInfo(path).dir().dirName());
    RadioOf(Settings::cloudType).SetOnWithoutNotify(true);
    StartTask(WatchLoading(path));
}

void Replay::End() {
    // First, since WatchLoading waits for the path to become empty, and clearing it below would
    // let the task judge a replay that was left early.
    StopAllTasks();
    _view.cloudRender->filePath.clear();
    _view.cloudRender->Reset();
    Settings::viewMode = _scanViewMode;
    Settings::cloudType = _scanCloudType;

    // The settings are restored by now, so the album listener from the constructor saves the
    // scan's values again, not the replay's. This window is still on, which tells the album to
    // leave its list alone.
    _windows.album.TurnOn();
    window->TurnOff();
    _windows.recordReplay.TurnOff();
}

// The path is taken by value, as filePath is empty by the time the message is logged.
Engine::Task<> Replay::WatchLoading(QString path) {
    _hasPoints = false;
    unreadable.SetActive(false);
    // An empty filePath marks the end of loading. _hasPoints is still false then unless
    // OnFileLoaded found at least one point.
    co_await Engine::Until([this] { return _view.cloudRender->filePath.isEmpty(); });
    unreadable.SetActive(!_hasPoints);
    if (!_hasPoints)
        LOG::LogErr("No point to replay in " + path);
}

} // namespace Quorvel::Screens
