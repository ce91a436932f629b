#pragma once

#include "framework/Base/References/IReference.h"

#include <optional>
#include <type_traits>
#include <typeindex>

namespace Dunmoral {

/// A type that is chosen at run time, for the ReferencePool. The default is no type.
class ReferenceType {
public:
    ReferenceType() = default;

    template <typename T>
    static ReferenceType Of() {
        ReferenceType type;
        type._id = typeid(T);
        type._isConcreteClass = std::is_class_v<T> && !std::is_abstract_v<T>;
        type._isReference = Reference<T>;
        if constexpr (CreatableReference<T>)
            type._create = []() -> std::unique_ptr<IReference> { return std::make_unique<T>(); };
        return type;
    }

    /// Raises an error for no type.
    std::type_index Id() const;

    /// Raises an error unless this is a concrete class that implements IReference.
    void Check() const;

    std::unique_ptr<IReference> Create() const;

private:
    std::optional<std::type_index> _id;
    bool _isConcreteClass = false;
    bool _isReference = false;
    std::unique_ptr<IReference> (*_create)() = nullptr;
};

} // namespace Dunmoral
