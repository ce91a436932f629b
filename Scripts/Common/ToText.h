#pragma once

#include "Scripts/Common/Enum.h"
#include "engine/core/Json.h"

namespace Quorvel::Common {

/// Something that may be absent: an optional or a pointer.
template <typename T>
concept Nullable = !std::convertible_to<T, const char*> && requires(const T& value) {
    static_cast<bool>(value);
    *value;
};

/// The text form of a value, as the log shows it. What is absent has an empty one.
template <typename T>
QString ToText(const T& value) {
    if constexpr (std::same_as<T, Engine::Json>)
        return value.is_string() ? value.template get<QString>() : Engine::ToCompactText(value);
    else if constexpr (std::same_as<T, std::nullptr_t> || std::same_as<T, std::nullopt_t>)
        return {};
    else if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::convertible_to<T, QString>)
        return value;
    else if constexpr (Nullable<T>)
        return value ? ToText(*value) : QString();
    else if constexpr (std::is_enum_v<T> && !NamedEnum<T>)
        return QString::number(qToUnderlying(value));
    else if constexpr (requires { value.x() + value.y() + value.z(); })
        return Engine::Format("({0:.2f}, {1:.2f}, {2:.2f})", value.x(), value.y(), value.z());
    else if constexpr (requires { value.x() + value.y(); })
        return Engine::Format("({0:.2f}, {1:.2f})", double(value.x()), double(value.y()));
    else
        return Engine::Format("{0}", value);
}

} // namespace Quorvel::Common
