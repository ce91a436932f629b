/*
 * Reads JSON values of uncertain type without throwing. As screens out missing and null values and
 * then picks one of the conversions below, which therefore dereference the pointer unchecked.
 * Integers are first read at 64 bits and then narrowed to the type asked for, so a value out of
 * range gives none instead of wrapping.
 */
#include "Scripts/Common/JsonToken.h"

#include "Scripts/Common/ToText.h"

#include <cmath>

namespace Quorvel::Common {

JsonToken JsonToken::operator[](const QString& key) const {
    if (!_json || !_json->is_object())
        return {};
    const auto member = _json->find(key.toStdString());
    return member == _json->end() ? JsonToken() : JsonToken(*member);
}

std::optional<bool> JsonToken::AsBoolean() const {
    if (_json->is_boolean())
        return _json->get<bool>();
    if (_json->is_number())
        return _json->get<double>() != 0;
    // Text counts only as true or false, in any case and with blanks around it. The string "1"
    // gives none, although the number 1 gives true.
    const QString text = AsText().value_or("").trimmed().toLower();
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

std::optional<QString> JsonToken::AsText() const {
    if (_json->is_boolean())
        return ToText(_json->get<bool>());
    // This must come before the general number test below, which a float would pass too.
    if (_json->is_number_float())
        return ToText(_json->get<double>());
    if (_json->is_string() || _json->is_number())
        return ToText(*_json);
    return std::nullopt;
}

std::optional<QStringList> JsonToken::AsTexts() const {
    if (!_json->is_array())
        return std::nullopt;
    QStringList texts;
    for (const Engine::Json& item : *_json) {
        const auto text = JsonToken(item).AsText();
        // One item that is no scalar, a null included, rejects the whole list: [1, "a", null]
        // gives none, not two texts.
        if (!text)
            return std::nullopt;
        texts.append(*text);
    }
    return texts;
}

std::optional<double> JsonToken::AsReal(double largest) const {
    bool parsed = _json->is_number() || _json->is_boolean();
    double value = 0;
    if (_json->is_string())
        value = _json->get<QString>().toDouble(&parsed);
    else if (parsed)
        value = _json->is_boolean() ? _json->get<bool>() : _json->get<double>();
    // The comparison also turns away infinity and NaN, which Qt parses from text such as "inf" and
    // "nan". For a float, "1e39" is too large and gives none.
    return parsed && std::abs(value) <= largest ? std::optional(value) : std::nullopt;
}

template <typename T>
std::optional<T> JsonToken::AsInteger() const {
    // Unsigned values also pass the integer test below, so they are taken first; read as signed,
    // those above the signed maximum would wrap.
    if (_json->is_number_unsigned())
        return Narrow<T>(std::optional(_json->get<std::uint64_t>()));
    if (_json->is_number_integer())
        return Narrow<T>(std::optional(_json->get<std::int64_t>()));
    if (_json->is_boolean())
        return T{_json->get<bool>()};
    if (_json->is_number_float()) {
        // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. For an unsigned type,
        // -0.4 rounds to zero and still fits.
        const double rounded = std::nearbyint(_json->get<double>());
        // The bound is exclusive because the largest 64-bit integer has no exact double. For a
        // signed type the end is 2 to the power of 63, which is exact and is the first value that
        // does not fit.
        const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const bool fits = rounded >= static_cast<double>(std::numeric_limits<T>::min()) && rounded < end;
        return fits ? std::optional(static_cast<T>(rounded)) : std::nullopt;
    }
    // Text must be a whole number: "3.7" gives none, while the JSON number 3.7 gives 4.
    const QString text = AsText().value_or("");
    bool parsed = false;
    const T value = std::is_signed_v<T> ? T(text.toLongLong(&parsed)) : T(text.toULongLong(&parsed));
    return parsed ? std::optional(value) : std::nullopt;
}

std::optional<std::int64_t> JsonToken::AsSigned() const {
    return AsInteger<std::int64_t>();
}

std::optional<std::uint64_t> JsonToken::AsUnsigned() const {
    return AsInteger<std::uint64_t>();
}

} // namespace Quorvel::Common
