#include "framework/Base/References/ReferenceCollection.h"

#include <limits>
#include <vector>

namespace Dunmoral {

ReferencePoolInfo ReferenceCollection::Info() const {
    const std::scoped_lock lock(_mutex);
    return {.Type = _type,
            .UnusedReferenceCount = _references.Count(),
            .UsingReferenceCount = static_cast<int>(_acquired - _released),
            .AcquireReferenceCount = static_cast<int>(_acquired),
            .ReleaseReferenceCount = static_cast<int>(_released),
            .AddReferenceCount = static_cast<int>(_added),
            .RemoveReferenceCount = static_cast<int>(_removed)};
}

std::unique_ptr<IReference> ReferenceCollection::Acquire(const ReferenceType& type) {
    RequireOwnType(type.Id());
    std::unique_lock lock(_mutex);
    std::unique_ptr<IReference> reference;
    if (_references.Count() > 0) {
        reference = _references.TakeFirst();
        reference->_idle = false;
    } else {
        lock.unlock();
        reference = type.Create();
        lock.lock();
        ++_added;
    }
    ++_acquired;
    return reference;
}

bool ReferenceCollection::Release(IReference& reference) {
    RequireOwnType(typeid(reference));
    reference.Clear();
    const std::scoped_lock lock(_mutex);
    if (reference._idle)
        return false;
    Enqueue(std::unique_ptr<IReference>(&reference));
    ++_released;
    return true;
}

void ReferenceCollection::Add(const ReferenceType& type, int count) {
    RequireOwnType(type.Id());
    for (; count > 0; --count) {
        auto reference = type.Create();
        const std::scoped_lock lock(_mutex);
        Enqueue(std::move(reference));
        ++_added;
    }
}

void ReferenceCollection::Remove(int count) {
    std::vector<std::unique_ptr<IReference>> dropped;
    const std::scoped_lock lock(_mutex);
    for (; count > 0 && _references.Count() > 0; --count) {
        dropped.push_back(_references.TakeFirst());
        ++_removed;
    }
    _references.ClearCachedNodes();
}

void ReferenceCollection::RemoveAll() {
    Remove(std::numeric_limits<int>::max());
}

void ReferenceCollection::RequireOwnType(std::type_index type) const {
    if (type != _type)
        throw Engine::Error("Type is invalid.");
}

void ReferenceCollection::Enqueue(std::unique_ptr<IReference> reference) {
    reference->_idle = true;
    _references.AddLast(std::move(reference));
}

} // namespace Dunmoral
