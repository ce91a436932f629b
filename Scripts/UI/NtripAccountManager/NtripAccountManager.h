#pragma once

#include "Scripts/UI/NtripAccountManager/NtripAccountRecyclableScroller.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WindowWidget.h"

namespace Quorvel::UI {

class RecordPanel;

/// Lists the saved NTRIP accounts, to put one into the RTK panel or to delete it. It sends nothing to the scanner.
class NtripAccountManager : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::WindowWidget, NtripAccountListDialog)
    SCENE_VALUE(Engine::ListWidget, list)
    RecordPanel* recordPanel = nullptr;

    NtripAccountRecyclableScroller ntripAccountRecyclableScroller{list};

    void UpdateList();

private:
    void Apply(int id);
    void Delete(int id);
};

} // namespace Quorvel::UI
