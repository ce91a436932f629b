#pragma once

#include "framework/ObjectPool/BasicObjectPool.h"
#include "framework/ObjectPool/IPoolable.h"

#include <concepts>
#include <memory>

namespace Dunmoral::ObjectPool {

/// The pool of plain Ts. The caller owns what it allocates. A T without a default constructor needs CreateBy.
template <std::derived_from<IPoolable> T>
class ObjectPool final : public BasicObjectPool<ObjectPool<T>, std::unique_ptr<T>> {
    friend BasicObjectPool<ObjectPool, std::unique_ptr<T>>;

    ObjectPool() = default;

    std::unique_ptr<T> Create() override {
        if constexpr (std::default_initializable<T>)
            return std::make_unique<T>();
        else
            return nullptr;
    }

    void Discard(std::unique_ptr<T> /*object*/) override {}
};

} // namespace Dunmoral::ObjectPool
