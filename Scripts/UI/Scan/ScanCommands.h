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

    /// What the scanner made of a stop.
    struct StopReply {
        enum class Kind {
            Took,
            Refused, ///< It answered no, with a code of its own, or with another error than its web API being away.
            Away,    ///< Its web API could not be reached, left the stop unanswered, or answered 5xx.
        };

        Kind kind;
        QString reason; ///< Why it did not take.
    };
    using StopCallback = std::function<void(const StopReply&)>;

    explicit ScanCommands(RecordPanel& panel) : _panel(panel) {}

    void RequestRecord();

    /// The status shows whether the scanner stops, and the operator can press again. A path that the scanner does not
    /// have shows that its API is not the one known: the stop goes once more on the other path.
    void StopRecord(StopCallback replied = {});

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
    Engine::Task<> Stop(StopCallback replied);

    RecordPanel& _panel;
};

} // namespace Quorvel::UI
