#pragma once

#include <QString>

#include <fmt/format.h>

#include <concepts>
#include <string_view>

namespace Engine {

/// A type with a text form of its own.
template <typename T>
concept Printable = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<QString>;
};

QString FormatArguments(const QString& pattern, fmt::format_args arguments);

/// Fills "{0}", "{1:08X}", ... in `pattern`. Patterns come from the translation tables, so they are read at run time;
/// a malformed one is logged and returned as it is.
template <typename... Args>
QString Format(const QString& pattern, const Args&... arguments) {
    return FormatArguments(pattern, fmt::make_format_args(arguments...));
}

} // namespace Engine

template <>
struct fmt::formatter<QString> : formatter<std::string_view> {
    auto format(const QString& text, format_context& context) const {
        return formatter<std::string_view>::format(text.toStdString(), context);
    }
};

template <Engine::Printable T>
struct fmt::formatter<T> : formatter<QString> {
    auto format(const T& value, format_context& context) const {
        return formatter<QString>::format(value.ToString(), context);
    }
};
