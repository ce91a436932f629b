#include "Scripts/Events/OdomUpdateEventArgs.h"

#include "framework/Base/References/ReferencePool.h"

namespace Quorvel::Events {

Dunmoral::Pooled<OdomUpdateEventArgs> OdomUpdateEventArgs::Create(const QVector3D& pos, const QQuaternion& rot) {
    auto args = Dunmoral::ReferencePool::Acquire<OdomUpdateEventArgs>();
    args->Position = pos;
    args->Rotation = rot;
    return args;
}

void OdomUpdateEventArgs::Clear() {
    *this = {};
}

} // namespace Quorvel::Events
