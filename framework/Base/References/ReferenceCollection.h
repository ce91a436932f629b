#pragma once

#include "framework/Base/DataList/CustomLinkedList.h"
#include "framework/Base/References/ReferencePoolInfo.h"
#include "framework/Base/References/ReferenceType.h"

#include <cstdint>
#include <mutex>

namespace Dunmoral {

/// The idle objects of one type, oldest first. Safe for any thread. No code of theirs runs under its lock, as that may
/// well use the pool itself.
class ReferenceCollection {
public:
    explicit ReferenceCollection(std::type_index type) : _type(type) {}

    ReferencePoolInfo Info() const;

    std::unique_ptr<IReference> Acquire(const ReferenceType& type);

    /// Clears the object and takes it over. False, with nothing counted, if it is idle here already.
    [[nodiscard]] bool Release(IReference& reference);

    void Add(const ReferenceType& type, int count);
    void Remove(int count);
    void RemoveAll();

private:
    void RequireOwnType(std::type_index type) const;
    void Enqueue(std::unique_ptr<IReference> reference);

    const std::type_index _type;
    mutable std::mutex _mutex;
    CustomLinkedList<std::unique_ptr<IReference>> _references;

    // Unsigned, so that they may wrap in a long run.
    std::uint32_t _acquired = 0;
    std::uint32_t _released = 0;
    std::uint32_t _added = 0;
    std::uint32_t _removed = 0;
};

} // namespace Dunmoral
