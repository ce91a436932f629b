/*
 * Turns the compiler's encoded type names into readable ones.
 */
#include "framework/Common/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Dunmoral {

QString FullTypeName(std::type_index type) {
    // __cxa_demangle allocates with malloc, hence free; on failure it returns null and the raw
    // name is used.
    const std::unique_ptr<char, decltype([](char* text) { std::free(text); })> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    return QString::fromUtf8(name ? name.get() : type.name());
}

QString PlainTypeName(std::type_index type) {
    // Template arguments go first, as they may hold "::" themselves: "A::B<C::D>" becomes "A::B",
    // then "B".
    return FullTypeName(type).section('<', 0, 0).section("::", -1);
}

} // namespace Dunmoral
