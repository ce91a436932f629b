#pragma once

#include "framework/Event/GameEventArgs.h"

#include <QQuaternion>
#include <QVector3D>

namespace Quorvel::Events {

/// One pose of the device, in the scene's axes.
class OdomUpdateEventArgs final : public Dunmoral::Event::GameEventArgs {
public:
    static inline const int EventId = NewEventId();

    [[nodiscard]] static Dunmoral::Pooled<OdomUpdateEventArgs> Create(const QVector3D& pos, const QQuaternion& rot);

    int Id() const override { return EventId; }

    /// All seven numbers become zero: no pose, which the identity would not say.
    void Clear() override;

    QVector3D Position;
    QQuaternion Rotation{0, 0, 0, 0};
};

} // namespace Quorvel::Events
