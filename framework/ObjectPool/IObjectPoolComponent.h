#pragma once

#include <type_traits>
#include <utility>

namespace Dunmoral::ObjectPool {

/// One handle on all the pools of a kind. IObjectPool describes the operations.
template <template <typename> typename Pool>
class IObjectPoolComponent {
public:
    template <typename T>
    [[nodiscard]] auto Allocate() {
        return Pool<T>::Instance().Allocate();
    }

    /// Finds the pool from the pointer that Allocate gave.
    template <typename Handle>
    bool Recycle(Handle object) {
        return Pool<std::remove_reference_t<decltype(*object)>>::Instance().Recycle(std::move(object));
    }

    template <typename T>
    void Release() {
        Pool<T>::Instance().Release();
    }

    template <typename T>
    void SetMaxCacheCount(int maxCacheCount) {
        Pool<T>::Instance().SetMaxCacheCount(maxCacheCount);
    }

    template <typename T>
    int GetCurrentCacheCount() const {
        return Pool<T>::Instance().CurrentCacheCount();
    }

    template <typename T>
    void CreateBy(typename Pool<T>::CreateMethod createMethod) {
        Pool<T>::Instance().CreateBy(std::move(createMethod));
    }

protected:
    ~IObjectPoolComponent() = default;
};

} // namespace Dunmoral::ObjectPool
