#pragma once

#include "engine/tasks/TaskOwner.h"

#include <QString>

namespace Quorvel::UI {

class RecordPanel;

/// Stops a recording after a countdown when the disk or the battery runs low, while the scanner can still save it.
/// The countdown goes on whichever screen the operator has open.
class AutomaticStop : public Engine::TaskOwner {
public:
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

    RecordPanel& _panel;
    Resource _storage{StorageFormat};
    Resource _battery{BatteryFormat};
    int _countdowns = 0;
    bool _stopSent = false;
};

} // namespace Quorvel::UI
