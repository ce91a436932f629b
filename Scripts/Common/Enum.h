#pragma once

#include "engine/core/Format.h"

#include <QMetaEnum>

#include <optional>
#include <vector>

namespace Quorvel::Common {

/// An enumeration declared with Q_ENUM or Q_ENUM_NS, whose names are therefore known at run time.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    qt_getEnumMetaObject(value);
};

/// The enumerator's name, or the number of a value that has none.
template <NamedEnum E>
QString EnumName(E value) {
    const char* name = QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
    return name ? QString(name) : QString::number(static_cast<int>(value));
}

/// The enumerators, in the order of their declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    std::vector<E> values;
    for (int i = 0; i < meta.keyCount(); ++i)
        values.push_back(static_cast<E>(meta.value(i)));
    return values;
}

/// The enumerator of exactly that name.
template <NamedEnum E>
std::optional<E> ParseEnum(const QString& name) {
    for (const E value : EnumValues<E>()) {
        if (EnumName(value) == name)
            return value;
    }
    return std::nullopt;
}

/// The enumerator of that value; none for a number that names none.
template <NamedEnum E, std::integral Number>
std::optional<E> ToEnum(Number number) {
    if (!std::in_range<int>(number) || !QMetaEnum::fromType<E>().valueToKey(static_cast<int>(number)))
        return std::nullopt;
    return static_cast<E>(number);
}

} // namespace Quorvel::Common

template <Quorvel::Common::NamedEnum E>
struct fmt::formatter<E> : formatter<QString> {
    auto format(E value, format_context& context) const {
        return formatter<QString>::format(Quorvel::Common::EnumName(value), context);
    }
};
