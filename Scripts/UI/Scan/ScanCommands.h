#pragma once

#include "Scripts/Common/Utils/HttpUtils.h"
#include "Scripts/UI/Dialog/ProjectPreWorkDialog.h"

namespace Quorvel::UI {

class RecordPanel;

/// Starts and stops scans. A start leads through naming the project, the check for a duplicate and the placement
/// reminder to the call that the scanner's API version takes.
class ScanCommands : public Engine::TaskOwner {
public:
    /// For each character that is typed.
    static constexpr auto LoosePattern = R"(^[\p{L}\p{M}\p{N}_\-\.]+$)";
    /// For the whole name.
    static constexpr auto StrictPattern = R"(^(?![. ])[\p{L}\p{M}\p{N}_ \-.]+(?<![. ])$)";

    explicit ScanCommands(RecordPanel& panel) : _panel(panel) {}

    void RequestRecord();

    /// The status shows whether the scanner stops, and the operator can press again. Only the automatic stop, which
    /// has no operator to press, asks for the reply.
    static void StopRecord(Common::Utils::JsonCallback replied = {});

    void OnPreWorkDialogProcess(const QString& loosePattern, const QString& strictPattern);

    /// The same with the plain name dialog: no scan resume, and no check for a duplicate.
    void OnNameDialogProcess(const QString& loosePattern, const QString& strictPattern);

    /// In every pass without a status: ends the steps that wait for the scanner.
    void OnLinkLost();

private:
    enum class Naming { PreWork, Plain };

    struct Attempt {
        Naming naming;
        QString projectName;
        QString body;
    };

    void OfferNewScan();
    void OnPreWorkConfirmed(const ProjectPreWorkDialog::ProjPreWorkData& data, const QString& strictPattern);
    Engine::Task<> CheckForDuplicate(Attempt attempt);
    void RemindPlacement(const Attempt& attempt);
    Engine::Task<> Start(Attempt attempt);

    RecordPanel& _panel;
};

} // namespace Quorvel::UI
