/*
 * Binds a row of the album to a shared project record and keeps the two in step. ConfigureCell
 * gives the row its record, shows the mark and the text, and starts loading the picture. A change
 * of the toggle goes the other way: it is written to the record and then reported through the
 * record's callback. A fetched picture is kept in the record, so a row that shows the record later
 * needs no new request.
 */
#include "Scripts/UI/AlbumPanel/AlbumCell.h"

#include "Scripts/Common/DeviceProjectList.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/UI/AlbumPanel/ProjectPreview.h"
#include "engine/core/RichText.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::UI {
namespace {

QString InfoMarkup(const ProjectInfo& project) {
    return Engine::Format("{0}\n<color=grey><size=28>{1}</size></color>\n<color=grey><size=28>{2}</size></color>",
                          Engine::RichText::Literal(project.projectName),
                          Common::DeviceProject{.createTime = project.createTime}.CreateTimeText(),
                          Utils::ToHumanReadableSize(static_cast<double>(project.projectSize)));
}

} // namespace

AlbumCell::AlbumCell() {
    ToggleCheck.OnValueChanged.AddListener(this, [this](bool on) { OnToggled(on); });
}

void AlbumCell::ConfigureCell(int /*index*/, const ProjectRef& project) {
    // LoadPreview starts no request while one runs, so one for the former record has to end here,
    // or its picture would land on this row. The same record set again lets its request go on.
    if (std::exchange(_project, project) != project)
        _previewTask.Stop();

    ToggleCheck.SetOnWithoutNotify(project->isChecked);
    ImageChecked.SetActive(project->isChecked);
    // The record may be shown by another row by the time this is called, hence the comparison. The
    // pointer is raw because a ProjectRef held here would make the record own itself.
    project->Turn = Guard([this, shown = project.get()](bool on) {
        if (_project.get() == shown)
            ToggleCheck.SetOn(on);
    });
    TextInfo.SetRichText(InfoMarkup(*project));
    LoadPreview();
}

void AlbumCell::DelayLoadPreviewA(int index, const ProjectRef& project) {
    _tasks.StartTask(DelayLoadPreviewB(index, project));
}

Engine::Task<> AlbumCell::DelayLoadPreviewB(int index, ProjectRef project) {
    co_await Engine::Seconds(index * 0.01);
    if (project == _project)
        LoadPreview();
}

void AlbumCell::OnToggled(bool on) {
    ImageChecked.SetActive(on);
    // ToggleAllAlbumCells sets the mark before it turns the row, so the exchange finds no change
    // and the callback is not called for each row.
    if (_project && std::exchange(_project->isChecked, on) != on && _project->callback)
        _project->callback();
}

void AlbumCell::LoadPreview() {
    RawImagePreview.SetSprite(_project->isOnRecord ? TexturePreviewOnRecord : TexturePreviewUnknown);
    RawImagePreview.SetTexture(_project->texture);
    if (_project->texture.isNull() && !_previewTask.IsRunning())
        _previewTask = _tasks.StartTask(FetchPreview(_project));
}

Engine::Task<> AlbumCell::FetchPreview(ProjectRef project) {
    const auto picture = co_await ProjectPreview::LoadPicture(project);
    // The record stays without a texture, so the next LoadPreview asks again.
    if (!picture)
        co_return;
    project->texture = *picture;
    RawImagePreview.SetSprite(TexturePreviewUnknown);
    RawImagePreview.SetTexture(*picture);
}

} // namespace Quorvel::UI
