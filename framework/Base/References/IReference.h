#pragma once

#include <concepts>
#include <memory>

namespace Dunmoral {

/// An object that the ReferencePool recycles.
class IReference {
public:
    virtual ~IReference() = default;

    /// Brings the object back to its idle state.
    virtual void Clear() = 0;

protected:
    IReference() = default;

    // A copy is not in the pool, wherever its original is.
    IReference(const IReference&) {}
    IReference& operator=(const IReference&) { return *this; }

private:
    friend class ReferenceCollection;

    bool _idle = false;
};

template <typename T>
concept Reference = std::derived_from<T, IReference>;

template <typename T>
concept CreatableReference = Reference<T> && std::default_initializable<T>;

struct ReturnToPool {
    void operator()(IReference* reference) const noexcept;
};

/// Owns an object on loan from the ReferencePool, and gives it back instead of deleting it.
template <typename T>
using Pooled = std::unique_ptr<T, ReturnToPool>;

} // namespace Dunmoral
