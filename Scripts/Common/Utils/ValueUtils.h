#pragma once

#include "Scripts/Common/JsonToken.h"
#include "Scripts/Common/Types.h"

namespace Quorvel::Common::Utils {

/// The token's value, or the default. Nothing is logged.
template <typename T>
JsonValue<T> TryGetValue(JsonToken token, T defaultValue) {
    return token.As<JsonValue<T>>().value_or(std::move(defaultValue));
}

/// Unlike std::clamp it allows crossed bounds, of which the lower wins.
template <typename T>
constexpr T Clip(T value, T minValue, T maxValue) {
    if (value < minValue)
        return minValue;
    return maxValue < value ? maxValue : value;
}

Types::ConnectionMethodType ParseConnectionMethod(const QString& mothod);

/// Nanoseconds since 1970, in steps of 100.
std::int64_t GetUtcTimeStamp();

/// Whole units of 1024, rounded down: "1023B", "1K", "5G".
QString ToHumanReadableSize(double bytes);

/// Throws unless `document` is an object.
QByteArray BsonSerialize(const Engine::Json& document);

} // namespace Quorvel::Common::Utils
