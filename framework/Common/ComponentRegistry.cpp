/*
 * Keeps one process-wide table from a class's run-time type to the function that makes it. Names
 * are not stored: Create walks the table and works out each type's names as it goes.
 */
#include "framework/Common/ComponentRegistry.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/MeshRenderer.h"
#include "engine/scene/MeshCollider.h"
#include "framework/Common/TypeName.h"

#include <map>

namespace Dunmoral::ComponentRegistry {
namespace {

template <typename... T>
std::map<std::type_index, Factory> FactoriesOf() {
    return {{typeid(T), Make<T>}...};
}

std::map<std::type_index, Factory>& Factories() {
    // Built on first use, so a Register that runs during another file's static initialisation
    // still finds the engine's kinds in place.
    static auto factories =
        FactoriesOf<Engine::Camera, Engine::MeshCollider, Engine::MeshFilter, Engine::MeshRenderer>();
    return factories;
}

} // namespace

void Register(std::type_index type, Factory create) {
    // Registering a type again replaces its factory.
    Factories()[type] = create;
}

bool IsNamed(std::type_index type, const QString& name) {
    return name == PlainTypeName(type) || name == FullTypeName(type);
}

std::unique_ptr<Engine::Component> Create(const QString& name) {
    // If two kinds share a plain name, the first in type_index order is made; the full name tells
    // them apart.
    for (const auto& [type, create] : Factories()) {
        if (IsNamed(type, name))
            return create();
    }
    throw Engine::Error(Engine::Format("No kind of component is named '{0}'.", name));
}

} // namespace Dunmoral::ComponentRegistry
