#pragma once

#include "engine/core/Lifetime.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace Dunmoral {

template <typename Signature>
class Delegate;

/// A callable that can be compared, and so unsubscribed: two are equal when they call the same function on the same
/// object. Copying one allocates nothing.
template <typename Result, typename... Args>
class Delegate<Result(Args...)> {
    template <typename Function>
    static constexpr bool IsComparable = std::is_empty_v<Function> || std::equality_comparable<Function>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// A lambda with captures has no equality, so only copies of this delegate equal it. The conversion is explicit
    /// then: keep the delegate to unsubscribe with.
    template <typename Function>
    requires(!std::same_as<Function, Delegate> &&
             std::is_invocable_r_v<Result, Function&, Args...>) explicit(!IsComparable<Function>)
        Delegate(Function function) {
        if constexpr (requires { function.target_type(); } || std::is_pointer_v<Function>) {
            if (!function)
                return;
        }
        _target = std::make_shared<TargetOf<Function>>(std::move(function));
    }

    /// Calls a method. If `object` has an Engine::Lifetime, the call does nothing once that has ended.
    template <typename Object, typename Owner, typename Method>
    requires std::is_invocable_r_v<Result, Method Owner::*, Object*, Args...> Delegate(Object* object,
                                                                                       Method Owner::*method) {
        if (!object || !method)
            return;
        BoundMethod<Owner, Method> bound{object, method};
        if constexpr (std::derived_from<Object, Engine::Lifetime>)
            bound.life = object->WatchLife();
        _target = std::make_shared<TargetOf<decltype(bound)>>(std::move(bound));
    }

    explicit operator bool() const { return _target != nullptr; }

    /// The call may drop this very delegate.
    Result operator()(Args... arguments) const {
        const auto target = _target;
        if (!target)
            throw std::bad_function_call();
        return target->Invoke(std::forward<Args>(arguments)...);
    }

    bool operator==(const Delegate& other) const {
        return _target == other._target || (_target && other._target && _target->Equals(*other._target));
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual Result Invoke(Args... arguments) = 0;
        virtual bool Equals(const Target& other) const = 0;
    };

    template <typename Function>
    struct TargetOf final : Target {
        explicit TargetOf(Function function) : function(std::move(function)) {}

        Result Invoke(Args... arguments) override {
            return static_cast<Result>(std::invoke(function, std::forward<Args>(arguments)...));
        }

        bool Equals(const Target& other) const override {
            [[maybe_unused]] const auto* alike = dynamic_cast<const TargetOf*>(&other);
            if constexpr (std::is_empty_v<Function>)
                return alike != nullptr;
            else if constexpr (std::equality_comparable<Function>)
                return alike && alike->function == function;
            else
                return false;
        }

        Function function;
    };

    template <typename Owner, typename Method>
    struct BoundMethod {
        std::conditional_t<std::is_invocable_v<Method Owner::*, const Owner*, Args...>, const Owner, Owner>* object;
        Method Owner::*method;
        std::optional<Engine::Lifetime::Watch> life;

        bool IsOrphaned() const { return life && life->expired(); }

        Result operator()(Args... arguments) const {
            if (IsOrphaned())
                return Result();
            return static_cast<Result>((object->*method)(std::forward<Args>(arguments)...));
        }

        // A new object may have the address of one that is gone.
        bool operator==(const BoundMethod& other) const {
            return object == other.object && method == other.method && IsOrphaned() == other.IsOrphaned();
        }
    };

    std::shared_ptr<Target> _target;
};

} // namespace Dunmoral
