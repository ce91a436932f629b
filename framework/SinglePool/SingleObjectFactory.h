/*
 * Puts the making of shared objects behind an interface, so that a pool can be given any callable
 * that returns one. Create passes on what the callable returns, null included, and leaves the
 * check to its caller.
 */
#pragma once

#include "framework/SinglePool/ISinglePool.h"

#include <concepts>
#include <functional>
#include <memory>

namespace Dunmoral {

template <typename T>
class ISingleObjectFactory {
public:
    virtual ~ISingleObjectFactory() = default;

    virtual std::shared_ptr<T> Create() = 0;
};

/// A callable as a factory.
template <std::derived_from<ISinglePoolObject> T>
class SingleObjectFactory final : public ISingleObjectFactory<T> {
public:
    explicit SingleObjectFactory(std::function<std::shared_ptr<T>()> factoryMethod)
        : _factoryMethod(std::move(factoryMethod)) {}

    // An empty function makes this throw std::bad_function_call.
    std::shared_ptr<T> Create() override { return _factoryMethod(); }

private:
    std::function<std::shared_ptr<T>()> _factoryMethod;
};

} // namespace Dunmoral
