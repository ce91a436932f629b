#pragma once

#include <QString>

#include <typeindex>

namespace Dunmoral {

/// With its namespaces: "Dunmoral::Event::EventManager".
QString FullTypeName(std::type_index type);

/// Without them: "EventManager".
QString PlainTypeName(std::type_index type);

} // namespace Dunmoral
