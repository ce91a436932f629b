#pragma once

#include "Scripts/UI/AlbumPanel/ProjectInfo.h"
#include "engine/tasks/TaskOwner.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"

namespace Quorvel::UI {

/// A row of the album. It keeps nothing of a record once it shows another, not even a request for its picture.
class AlbumCell : public Engine::Widget {
    Q_OBJECT
    SCENE_TYPE

public:
    AlbumCell();

    SCENE_VALUE(Engine::ToggleWidget, ToggleCheck)
    /// Name, time and size, a line each.
    SCENE_VALUE(Engine::TextWidget, TextInfo)
    /// Its sprite is the placeholder, which stands in until it has a texture.
    SCENE_VALUE(Engine::ImageWidget, RawImagePreview)
    SCENE_VALUE(Engine::ImageWidget, ImageChecked)

    QString TexturePreviewOnRecord;
    QString TexturePreviewUnknown;

    void ConfigureCell(int index, const ProjectRef& project);

    /// Loads the preview 10 ms later for each row above this one, if the row still shows `project` by then.
    void DelayLoadPreviewA(int index, const ProjectRef& project);
    Engine::Task<> DelayLoadPreviewB(int index, ProjectRef project);

private:
    void OnToggled(bool on);
    void LoadPreview();
    Engine::Task<> FetchPreview(ProjectRef project);

    ProjectRef _project;
    Engine::TaskOwner _tasks;
    Engine::TaskHandle _previewTask;
};

} // namespace Quorvel::UI
