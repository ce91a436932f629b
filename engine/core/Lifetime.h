#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

/// Lets callbacks outlive the object that they belong to: once it is gone they are dropped. Main thread only.
class Lifetime {
public:
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    bool IsAlive() const { return _token != nullptr; }

    /// Expires with this object.
    Watch WatchLife() const { return _token; }

    /// `callback`, made to do nothing once this object is gone.
    template <typename Callback>
    auto Guard(Callback callback) const {
        // The return type hides the calls that `callback` does not take, so that overloads can tell guards apart.
        return [life = WatchLife(), callback = std::move(callback)]<typename... Args>(
                   Args&&... arguments) mutable -> std::enable_if_t<std::is_invocable_v<Callback&, Args...>> {
            if (!life.expired())
                callback(std::forward<Args>(arguments)...);
        };
    }

protected:
    ~Lifetime() = default;

    /// Ends the life ahead of the destructor.
    void EndLife() { _token.reset(); }

private:
    std::shared_ptr<const void> _token = std::make_shared<char>();
};

/// A pointer that reads as null once its target is gone.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) : _target(target), _life(target ? target->WatchLife() : Lifetime::Watch()) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _target = nullptr;
    Lifetime::Watch _life;
};

} // namespace Engine
