#pragma once

#include "Scripts/UI/AlbumPanel/ProjectInfo.h"
#include "engine/core/Lifetime.h"

namespace Quorvel::UI {

class AlbumList;
class ProjectNameDialog;
class Toast;

/// Asks for a project's new name, and gives it that name unless another project has it.
class ProjectRename : public Engine::Lifetime {
public:
    ProjectRename(ProjectNameDialog& dialog, Toast& toast, AlbumList& list)
        : _dialog(dialog), _toast(toast), _list(list) {}

    void Ask(const ProjectRef& project);

private:
    void OnYes(const ProjectInfo& project, const QString& name);
    void RenameOnPhone(const ProjectInfo& project, const QString& name);
    void RenameOnDevice(const ProjectInfo& project, const QString& name);

    ProjectNameDialog& _dialog;
    Toast& _toast;
    AlbumList& _list;
};

} // namespace Quorvel::UI
