#pragma once

#include "Scripts/UI/Common/ValueRange.h"
#include "Scripts/UI/CtrlPointManager/CtrlPointRecyclableScroller.h"
#include "Scripts/UI/Dialog/ProgressDialog.h"
#include "Scripts/UI/Dialog/Toast.h"

/// Lists, adds and deletes the control points of the running scan. The scanner samples its position for each while
/// it is held still.
class CtrlPointManager : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    /// Seconds.
    static constexpr int timeDelayInsertCtrlPoint = 10;

    SCENE_VALUE(Engine::ListWidget, list)
    SCENE_VALUE(Engine::WindowWidget, CtrlPointInsertDialog)
    SCENE_REFERENCE(Quorvel::UI::ValueRange, ValueRangeCtrlPointInsertDialog)
    SCENE_VALUE(Engine::WindowWidget, CtrlPointDeleteDialog)
    SCENE_VALUE(Engine::ButtonWidget, BtnYesCtrlPointDeleteDialog)
    SCENE_VALUE(Engine::TextWidget, TextNoteCtrlPointDeleteDialog)
    SCENE_REFERENCE(Quorvel::UI::ProgressDialog, progressDialog)
    Quorvel::UI::Toast* toast = nullptr;
    Quorvel::UI::CtrlPointRecyclableScroller ctrlPointRecyclableScroller{list};

    /// When it fails, the list stays as it was.
    void UpdateList();

    /// Opens the insert dialog with the next free id.
    void OnBtnYesCtrlPointListDialog();
    void OnBtnYesCtrlPointInsertDialog();

    void Insert(int id);

    /// Counts the scanner's sampling time off in the progress dialog.
    void Sample();

    void Delete(int id);

private:
    Engine::Task<> FetchList();
    Engine::Task<> SendInsert(int id);
    Engine::Task<> TimerSample();
    Engine::Task<> SendDelete(int id);
    void EndSampling();
    void ConfirmDelete(int id);
    void ShowToast(const QString& message) const { toast->ShowMessage(message, 2); }

    Engine::TaskHandle _fetch;
    Engine::TaskHandle _insert;
    Engine::TaskHandle _sampling;
};
