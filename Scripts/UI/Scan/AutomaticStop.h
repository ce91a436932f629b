#pragma once

#include "Scripts/Common/SystemInfo.h"
#include "Scripts/UI/Scan/ScanCommands.h"
#include "engine/tasks/TaskOwner.h"

#include <QString>

#include <array>

namespace Quorvel::UI {

class RecordPanel;

/// Stops a recording after a countdown when the disk or the battery runs low, while the scanner can still save it.
/// The countdown goes on whichever screen the operator has open, and through a short loss of the link: no status
/// means not known, not stopped.
class AutomaticStop : public Engine::TaskOwner {
public:
    /// So long after a stop the status may still say StateRecord. A stop goes out only once the last is so old, and
    /// only if the status still says so: a stop that did not take is sent again, one that did is not.
    static constexpr double SettleSeconds = 2;
    /// A countdown that ends without a status waits so long for one. After that the scan screen decides, at its next
    /// pass with a status, as at a new drop of the same scan.
    static constexpr double StatusWaitSeconds = 60;
    /// For one drop. Countdowns that overlap are one drop: a scanner that refuses three stops is left to the operator.
    static constexpr int MaxRefusals = 3;
    /// After each stop in a row that met a web API that was away. It may be restarting, and the scan records on.
    static constexpr std::array<double, 4> ResendSeconds{2, 4, 8, 10};

    explicit AutomaticStop(RecordPanel& panel) : _panel(panel) {}

    /// Every status counts, not only those of the scan screen's passes: one that shows the scan ended may come and
    /// go between two of them.
    void FollowStatus();

    /// Every stop goes through here, the operator's too: one that took ends the stops of the drop it was sent in.
    ScanCommands::StopCallback Heeding(ScanCommands::StopCallback replied);

    /// In every pass with a status. It is the drop that counts: what is low when first seen starts nothing.
    void CheckResources();

private:
    struct Resource {
        /// The countdown's text, with {0} for the seconds left.
        QString (*messageFormat)(const RecordPanel& panel);
        bool isEnoughPre = false;
    };

    /// The scan that was recording when the disk or the battery ran low, and the stops sent to it.
    struct Drop {
        /// Replies that come after their drop has given way to another are not this one's.
        int id = 0;
        /// As the status first gives it while recording. Another name is another scan.
        QString projectName;
        /// A status has shown it saving, or another scan. Nothing is sent to it after that.
        bool isOver = false;
        /// A stop, the operator's or one of these, took. None is sent after it, however long the status lags.
        bool isTaken = false;
        int refusals = 0;
        /// The stops in a row that met a web API that was away, and when the last of them may be sent again.
        int away = 0;
        double resendAt = 0;
        bool isAwaited = false;
        /// A countdown's stops are under way. Those that end meanwhile leave the scan to them.
        bool isStopping = false;
        /// The stops found no status for so long that the scan screen's next pass decides for this one.
        Resource* leftToScreen = nullptr;
    };

    static QString StorageFormat(const RecordPanel& panel);
    static QString BatteryFormat(const RecordPanel& panel);

    void OnStatus(const Common::SystemInfo& status);
    /// By the freshest status, not the screen's last pass: the count goes on while the operator looks at another
    /// screen. None while no status is held, which is not known.
    std::optional<bool> IsRecording() const;
    void Check(Resource& resource, bool isEnoughCur);
    Engine::Task<> SetCountDownPanel(Resource* resource, int count);
    /// From the end of a count, by the freshest status, until the scan is over or the stops are spent.
    Engine::Task<> StopWhileRecording(Resource* resource);
    void SendStop();
    void OnStopReplied(const ScanCommands::StopReply& reply);
    /// The scan records on after three refusals: the operator is asked to stop it.
    void TellOperator();

    RecordPanel& _panel;
    Resource _storage{StorageFormat};
    Resource _battery{BatteryFormat};
    /// The countdowns that still count. The dialog stays open while one does.
    int _counting = 0;
    int _drops = 0;
    Drop _drop;
};

} // namespace Quorvel::UI
