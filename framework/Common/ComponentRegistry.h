#pragma once

#include "engine/scene/Component.h"

#include <concepts>
#include <memory>
#include <typeindex>

/// The kinds of component that can be made by name. Those of the engine are known from the start. Main thread only.
namespace Dunmoral::ComponentRegistry {

using Factory = std::unique_ptr<Engine::Component> (*)();

void Register(std::type_index type, Factory create);

template <std::derived_from<Engine::Component> T>
std::unique_ptr<Engine::Component> Make() {
    return std::make_unique<T>();
}

template <std::derived_from<Engine::Component> T>
void Register() {
    Register(typeid(T), Make<T>);
}

/// A kind goes by its class's name, with or without the namespaces.
bool IsNamed(std::type_index type, const QString& name);

/// Raises an error for a name that no registered kind has.
std::unique_ptr<Engine::Component> Create(const QString& name);

} // namespace Dunmoral::ComponentRegistry
