/*
 * Forwards static calls to one shared container, so that services can be registered and resolved
 * without passing a container around. It holds no state of its own, and the container's rules on
 * replacing, missing arguments and threads apply unchanged.
 */
#pragma once

#include "framework/IOC/IocContainer.h"

namespace Dunmoral {

/// The process-wide IocContainer, which is emptied with the scene.
class IOC {
public:
    IOC() = delete;

    template <typename T>
    static void Register(std::shared_ptr<T> instance) {
        Container().Register<T>(std::move(instance));
    }
    template <typename T>
    static void Register(ServiceFactory<T> func) {
        // T cannot be deduced from a lambda, so a caller that passes one must write Register<T>.
        Container().Register<T>(std::move(func));
    }
    template <typename T>
    static void Register(const QString& name, std::shared_ptr<T> instance) {
        Container().Register<T>(name, std::move(instance));
    }
    template <typename T>
    static void Register(const QString& name, ServiceFactory<T> func) {
        Container().Register<T>(name, std::move(func));
    }

    template <typename T>
    static std::shared_ptr<T> Resolve() {
        return Container().Resolve<T>();
    }
    template <typename T>
    static std::shared_ptr<T> Resolve(const QString& name) {
        return Container().Resolve<T>(name);
    }

    template <typename T>
    static void Unregister(const std::shared_ptr<T>& instance) {
        // There is no removal by type alone here, unlike in the container: the caller must still
        // hold what it registered.
        Container().Unregister<T>(instance);
    }
    template <typename T>
    static void Unregister(const ServiceFactory<T>& func) {
        Container().Unregister<T>(func);
    }
    template <typename T>
    static void Unregister(const QString& name, const std::shared_ptr<T>& instance) {
        Container().Unregister<T>(name, instance);
    }
    template <typename T>
    static void Unregister(const QString& name, const ServiceFactory<T>& func) {
        Container().Unregister<T>(name, func);
    }

    // Takes no arguments, as it is also handed to StaticState::Track as a callback. The container
    // stays usable afterwards.
    static void ClearAll();

private:
    static IocContainer& Container();
};

} // namespace Dunmoral
