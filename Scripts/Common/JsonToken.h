#pragma once

#include "Scripts/Common/Enum.h"
#include "engine/core/Json.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>

namespace Quorvel::Common {

/// The type in which a value is read when its default is a T: a literal stands for a QString.
template <typename T>
using JsonValue = std::conditional_t<std::same_as<T, const char*>, QString, T>;

/// A place in a JSON document, which may be missing. Unlike Json's own, its look-ups and conversions never throw, so
/// it is the way to read what comes from outside: `JsonToken(reply)["data"]["size"].As<int>()`.
/// It must not outlive the document.
class JsonToken {
public:
    JsonToken() = default;
    JsonToken(const Engine::Json& json) : _json(&json) {}
    JsonToken(const std::optional<Engine::Json>& json) : _json(json ? &*json : nullptr) {}

    /// Whether it exists, even as a null.
    explicit operator bool() const { return _json != nullptr; }
    const Engine::Json& operator*() const { return *_json; }
    const Engine::Json* operator->() const { return _json; }

    /// Missing unless this is an object with that member.
    JsonToken operator[](const QString& key) const;

    /// The value as a number, boolean, text, enumerator, list of texts or Json. Scalars convert into each other, and
    /// a fraction rounds to the nearest integer, ties to even. None for a null and for what is no T or out of range.
    template <typename T>
    std::optional<T> As() const {
        if (!_json || _json->is_null())
            return std::nullopt;
        if constexpr (std::same_as<T, Engine::Json>)
            return std::optional<T>(std::in_place, *_json);
        else if constexpr (std::same_as<T, bool>)
            return AsBoolean();
        else if constexpr (std::same_as<T, QString>)
            return AsText();
        else if constexpr (std::same_as<T, QStringList>)
            return AsTexts();
        else if constexpr (NamedEnum<T>)
            return AsSigned() ? ToEnum<T>(*AsSigned()) : std::nullopt;
        else if constexpr (std::floating_point<T>)
            return AsReal(std::numeric_limits<T>::max());
        else if constexpr (std::signed_integral<T>)
            return Narrow<T>(AsSigned());
        else
            return Narrow<T>(AsUnsigned());
    }

private:
    template <std::integral T, typename Wide>
    static std::optional<T> Narrow(std::optional<Wide> value) {
        return value && std::in_range<T>(*value) ? std::optional(static_cast<T>(*value)) : std::nullopt;
    }

    std::optional<bool> AsBoolean() const;
    std::optional<QString> AsText() const;
    std::optional<QStringList> AsTexts() const;
    std::optional<double> AsReal(double largest) const;
    std::optional<std::int64_t> AsSigned() const;
    std::optional<std::uint64_t> AsUnsigned() const;

    template <typename T>
    std::optional<T> AsInteger() const;

    const Engine::Json* _json = nullptr;
};

} // namespace Quorvel::Common
