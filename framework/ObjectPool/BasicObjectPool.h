/*
 * Hands out recycled objects before making new ones, and caps how many it keeps. Allocate takes
 * the newest live handle from the stack, or falls back on the create method; Recycle marks the
 * object, lets it clean up, and then stacks or discards it. The derived pools supply only how an
 * object is made and how one is thrown away.
 */
#pragma once

#include "engine/core/Error.h"
#include "framework/Common/StaticState.h"
#include "framework/ObjectPool/IObjectPool.h"

#include <algorithm>
#include <vector>

namespace Dunmoral::ObjectPool {

/// What the pools share: one instance of each `Pool`, with a capped stack. Main thread only.
/// A cached handle may turn empty, when the scene destroys its object.
template <typename Pool, typename Handle>
class BasicObjectPool : public IObjectPool<Handle> {
public:
    using typename IObjectPool<Handle>::CreateMethod;

    static constexpr int DefaultMaxCacheCount = 9;

    BasicObjectPool(const BasicObjectPool&) = delete;
    BasicObjectPool& operator=(const BasicObjectPool&) = delete;

    static Pool& Instance() {
        static Pool pool;
        return pool;
    }

    int CurrentCacheCount() const override {
        // A handle that has gone empty may still lie in the stack but takes no room: with nine
        // stacked and two of them empty, the count is 7.
        return static_cast<int>(std::ranges::count_if(_stack, [](const Handle& object) { return bool(object); }));
    }

    int MaxCacheCount() const override { return _maxCacheCount; }

    void SetMaxCacheCount(int count) override {
        _maxCacheCount = count;
        if (count > 0)
            TrimTo(count);
    }

    void CreateBy(CreateMethod createMethod) override { _createMethod = std::move(createMethod); }

    Handle Allocate() override {
        Handle object = Pop();
        if (!object)
            object = _createMethod ? _createMethod() : Create();
        if (!object)
            throw Engine::Error("The pool's create method made no object.");
        object->SetIsRecycled(false);
        return object;
    }

    bool Recycle(Handle object) override {
        if (!object || object->IsRecycled())
            return false;
        // Set before OnRecycled runs, so that a second Recycle from inside the callback gets
        // false. The callback may also destroy the object, hence the new test of the handle before
        // Discard.
        object->SetIsRecycled(true);
        object->OnRecycled();
        if (CurrentCacheCount() < _maxCacheCount)
            _stack.push_back(std::move(object));
        else if (object)
            Discard(std::move(object));
        return true;
    }

    void Release() override {
        TrimTo(0);
        _maxCacheCount = DefaultMaxCacheCount;
        _createMethod = nullptr;
    }

protected:
    BasicObjectPool() {
        StaticState::Track([] { Instance().Release(); });
    }

private:
    virtual Handle Create() = 0;
    virtual void Discard(Handle object) = 0;

    Handle Pop() {
        Handle object;
        // Empty handles on top are dropped on the way to a live one; the result is empty only when
        // the stack runs out.
        for (; !object && !_stack.empty(); _stack.pop_back())
            object = std::move(_stack.back());
        return object;
    }

    void TrimTo(int count) {
        // The count covers live handles only, so Pop finds one on each pass and Discard gets no
        // empty handle.
        while (CurrentCacheCount() > count)
            Discard(Pop());
    }

    int _maxCacheCount = DefaultMaxCacheCount;
    std::vector<Handle> _stack;
    CreateMethod _createMethod;
};

} // namespace Dunmoral::ObjectPool
