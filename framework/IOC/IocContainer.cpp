/*
 * Holds the parts of the container that do not depend on the service type, working on keys and
 * type-erased items that the templates in the header prepare.
 */
#include "framework/IOC/IocContainer.h"

#include "engine/core/Format.h"
#include "engine/core/LogStream.h"
#include "framework/Common/TypeName.h"

#include <stdexcept>

namespace Dunmoral {

void IocContainer::Clear() {
    // Emptied first, as a service's destructor may come back to the container.
    const auto items = std::exchange(_items, {});
}

void IocContainer::ThrowMissing(const char* parameter) {
    throw std::invalid_argument(fmt::format("The argument '{0}' is missing.", parameter));
}

const IocContainer::Item* IocContainer::Find(const Key& key) const {
    const auto entry = _items.find(key);
    return entry == _items.end() ? nullptr : &entry->second;
}

void IocContainer::Replace(const Key& key, Item item) {
    if (const auto& [type, name] = key; _items.contains(key)) {
        Engine::LogStream::Warning(name ? Engine::Format("item with name {0} already registered", *name)
                                        : Engine::Format("type {0} already registered.", FullTypeName(type)));
    }
    // The old item lands in the parameter and is destroyed on return, when the map already holds
    // the new one, so an old service's destructor may call the container.
    std::swap(_items[key], item);
}

} // namespace Dunmoral
