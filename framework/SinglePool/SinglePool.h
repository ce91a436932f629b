#pragma once

#include "engine/core/Error.h"
#include "framework/SinglePool/SingleObjectFactory.h"

#include <algorithm>
#include <vector>

namespace Dunmoral {

/// The base of a pool that shares its objects with their users, so that it can call them all back. One thread only.
template <std::derived_from<ISinglePoolObject> T>
class SinglePool : public ISinglePool<std::shared_ptr<T>> {
public:
    /// The number of spare objects.
    int CatchCount() const { return static_cast<int>(_cacheStack.size()); }
    int UsingCount() const { return static_cast<int>(_usingList.size()); }

    /// The object that came back last, or a new one.
    std::shared_ptr<T> Allocate() override {
        if (_cacheStack.empty())
            return _usingList.emplace_back(Create());
        _usingList.push_back(std::move(_cacheStack.back()));
        _cacheStack.pop_back();
        return _usingList.back();
    }

    /// Takes foreign objects too. One that is spare already stays so once, or two users would get it. False for none.
    bool Recycle(std::shared_ptr<T> object) override {
        if (!object)
            return false;
        std::erase(_usingList, object);
        Cache(std::move(object));
        return true;
    }

    /// In the order in which they went out.
    virtual void RecycleAll() {
        for (auto& object : std::exchange(_usingList, {}))
            Cache(std::move(object));
    }

protected:
    explicit SinglePool(std::unique_ptr<ISingleObjectFactory<T>> factory) : _factory(std::move(factory)) {}

private:
    std::shared_ptr<T> Create() {
        auto object = _factory ? _factory->Create() : nullptr;
        if (!object)
            throw Engine::Error("The pool's factory made no object.");
        return object;
    }

    void Cache(std::shared_ptr<T> object) {
        if (std::ranges::find(_cacheStack, object) != _cacheStack.end())
            return;
        object->OnRecycle();
        _cacheStack.push_back(std::move(object));
    }

    std::vector<std::shared_ptr<T>> _cacheStack;
    std::vector<std::shared_ptr<T>> _usingList;
    std::unique_ptr<ISingleObjectFactory<T>> _factory;
};

} // namespace Dunmoral
