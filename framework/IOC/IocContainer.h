/*
 * Stores services of unrelated types in one map by erasing their type on the way in and restoring
 * it on the way out. The public templates differ only in whether they pass a name and an instance
 * or a factory; Put, Get and EraseIfHeld do the work. What makes the casts back succeed is that
 * the key and the stored value are always built from the same T.
 */
#pragma once

#include "framework/Common/Delegate.h"

#include <QString>

#include <any>
#include <map>
#include <optional>
#include <typeindex>

namespace Dunmoral {

/// Makes a service anew at every Resolve.
template <typename T>
using ServiceFactory = Delegate<std::shared_ptr<T>()>;

/// Finds services by type, or by type and name; the two are independent. Registering again warns and replaces, and
/// registering nothing throws std::invalid_argument. One thread only.
class IocContainer {
public:
    template <typename T>
    void Register(std::shared_ptr<T> instance) {
        Put<T>(std::nullopt, std::move(instance), "instance");
    }
    template <typename T>
    void Register(ServiceFactory<T> func) {
        Put<T>(std::nullopt, std::move(func), "func");
    }
    template <typename T>
    void Register(const QString& name, std::shared_ptr<T> instance) {
        Put<T>(name, std::move(instance), "instacne");
    }
    template <typename T>
    void Register(const QString& name, ServiceFactory<T> func) {
        Put<T>(name, std::move(func), "func");
    }

    /// Null when nothing is registered.
    template <typename T>
    std::shared_ptr<T> Resolve() const {
        return Get<T>(std::nullopt);
    }
    template <typename T>
    std::shared_ptr<T> Resolve(const QString& name) const {
        return Get<T>(name);
    }

    /// Leaves the named registrations.
    template <typename T>
    void Unregister() {
        _items.erase(KeyOf<T>(std::nullopt));
    }

    /// These four do nothing unless that very instance or factory is the one registered.
    template <typename T>
    void Unregister(const std::shared_ptr<T>& instance) {
        EraseIfHeld<T>(std::nullopt, instance);
    }
    template <typename T>
    void Unregister(const ServiceFactory<T>& func) {
        EraseIfHeld<T>(std::nullopt, func);
    }
    template <typename T>
    void Unregister(const QString& name, const std::shared_ptr<T>& instance) {
        EraseIfHeld<T>(name, instance);
    }
    template <typename T>
    void Unregister(const QString& name, const ServiceFactory<T>& func) {
        EraseIfHeld<T>(name, func);
    }

    void Clear();

private:
    using Name = std::optional<QString>;
    using Key = std::pair<std::type_index, Name>;

    /// An instance or a factory.
    struct Item {
        // Holds either std::shared_ptr<T> or ServiceFactory<T>, for the T in the item's key. Put
        // stores nothing else.
        std::any source;

        template <typename T>
        std::shared_ptr<T> Resolve() const {
            if (const auto* instance = std::any_cast<std::shared_ptr<T>>(&source))
                return *instance;
            // Reached only when the item is no instance, so it must be a factory; any other
            // content would throw std::bad_any_cast.
            return std::any_cast<const ServiceFactory<T>&>(source)();
        }
    };

    // The match is on the exact type: a service registered as a derived class is not found under
    // its base. To offer it under the base, register it with the base as T. An absent name is
    // nullopt, which equals no QString, so named and unnamed entries never collide.
    template <typename T>
    static Key KeyOf(const Name& name) {
        static_assert(!std::is_const_v<T>, "Register the type itself: typeid cannot tell it from its const form");
        return {typeid(T), name};
    }

    template <typename T, typename Source>
    void Put(const Name& name, Source source, const char* parameter) {
        // Rejected before the map is touched, so an earlier registration survives the exception,
        // and a stored instance is never null.
        if (!source)
            ThrowMissing(parameter);
        Replace(KeyOf<T>(name), {std::move(source)});
    }

    template <typename T>
    std::shared_ptr<T> Get(const Name& name) const {
        const Item* item = Find(KeyOf<T>(name));
        return item ? item->Resolve<T>() : nullptr;
    }

    template <typename T, typename Source>
    void EraseIfHeld(const Name& name, const Source& source) {
        const Item* item = Find(KeyOf<T>(name));
        // The pointer form of any_cast gives null when the other kind is stored, so passing an
        // instance cannot remove a factory. Instances compare by address, not by content.
        if (const auto* held = item ? std::any_cast<Source>(&item->source) : nullptr; held && *held == source)
            _items.erase(KeyOf<T>(name));
    }

    [[noreturn]] static void ThrowMissing(const char* parameter);
    const Item* Find(const Key& key) const;
    void Replace(const Key& key, Item item);

    std::map<Key, Item> _items;
};

} // namespace Dunmoral
