#pragma once

#include "engine/tasks/TaskOwner.h"

#include <QString>

namespace Quorvel::UI {

class RecordPanel;

/// Stops a recording after a countdown when the disk or the battery runs low, while the scanner can still save it.
/// The countdown goes on whichever screen the operator has open, and through a short loss of the link: no status
/// means not known, not stopped.
class AutomaticStop : public Engine::TaskOwner {
public:
    /// So long after a stop the status may still say StateRecord. A countdown that ends sooner waits until then, and
    /// sends its stop only if the status still says so: a stop that did not take is sent again, one that did is not.
    static constexpr double SettleSeconds = 2;
    /// A countdown that ends without a status waits so long for one. After that the scan screen decides, at its next
    /// pass with a status, as at a new drop.
    static constexpr double StatusWaitSeconds = 60;

    explicit AutomaticStop(RecordPanel& panel) : _panel(panel) {}

    /// In every pass with a status. It is the drop that counts: what is low when first seen starts nothing.
    void CheckResources();

private:
    struct Resource {
        /// The countdown's text, with {0} for the seconds left.
        QString (*messageFormat)(const RecordPanel& panel);
        bool isEnoughPre = false;
    };

    static QString StorageFormat(const RecordPanel& panel);
    static QString BatteryFormat(const RecordPanel& panel);

    void Check(Resource& resource, bool isEnoughCur);
    Engine::Task<> SetCountDownPanel(Resource* resource, int count);
    /// At the end of a count, by the freshest status.
    Engine::Task<> StopIfRecording(Resource* resource);

    RecordPanel& _panel;
    Resource _storage{StorageFormat};
    Resource _battery{BatteryFormat};
    /// The countdowns that still count. The dialog stays open while one does.
    int _counting = 0;
};

} // namespace Quorvel::UI
