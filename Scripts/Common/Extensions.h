#pragma once

#include "Scripts/Common/JsonToken.h"

namespace Engine {
class Widget;
} // namespace Engine

/// Reads that give a default for whatever is missing, and log it, so that a changed message layout shows in the log.
namespace Quorvel::Common::Extensions {

inline bool IsValid(JsonToken token) {
    return token && !token->is_null();
}

inline bool IsValidJObject(JsonToken token) {
    return token && token->is_object();
}

inline bool IsValidJArray(JsonToken token) {
    return token && token->is_array();
}

namespace Detail {

/// These log why they find nothing.
JsonToken FindMember(JsonToken token, const QString& key);
JsonToken FindByPath(JsonToken token, const QStringList& keys);

void LogFailedConversion(const QString& key);
void LogFailedPath();

} // namespace Detail

template <typename T>
JsonValue<T> SafeGet(JsonToken token, const QString& key, T defaultValue) {
    const JsonToken member = Detail::FindMember(token, key);
    const auto value = member.As<JsonValue<T>>();
    if (!value && IsValid(member))
        Detail::LogFailedConversion(key);
    return value.value_or(std::move(defaultValue));
}

template <typename T>
JsonValue<T> SafeGet_ByPath(JsonToken token, T defaultValue, const QStringList& keys) {
    const JsonToken member = Detail::FindByPath(token, keys);
    const auto value = member.As<JsonValue<T>>();
    if (!value && IsValid(member))
        Detail::LogFailedPath();
    return value.value_or(std::move(defaultValue));
}

/// The object at the end of the path. A path of one key gives that member, whatever its kind.
JsonToken SafeGetChildToken(JsonToken token, const QStringList& keys);

/// For a picture or a text. One that has the theme's colour keeps it, and is faded as a whole.
void SetAlpha(Engine::Widget& element, float alpha);

} // namespace Quorvel::Common::Extensions
