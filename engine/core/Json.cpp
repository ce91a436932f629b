#include "engine/core/Json.h"

#include <fmt/format.h>

#include <vector>

namespace Engine {
namespace {

constexpr std::size_t MaxDepth = 64;
/// Members are kept in order, so each new one is compared with all before it.
constexpr int MaxMembers = 4096;

/// Checked ahead of parsing: with a callback, the parser's time grows with the square of an array's length.
bool IsWithinLimits(const QByteArray& text) {
    std::vector<int> memberCounts; // Of the open objects and arrays.
    bool inString = false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (inString) {
            inString = c != '"';
            if (c == '\\')
                ++k;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            memberCounts.push_back(0);
            if (memberCounts.size() > MaxDepth)
                return false;
        } else if (!memberCounts.empty()) {
            if (c == '}' || c == ']')
                memberCounts.pop_back();
            else if (c == ':' && ++memberCounts.back() > MaxMembers)
                return false;
        }
    }
    return true;
}

QString Dump(const Json& json, int indent) {
    return QString::fromStdString(json.dump(indent, ' ', false, Json::error_handler_t::replace));
}

} // namespace

std::optional<Json> ParseJson(const QByteArray& text) {
    if (!IsWithinLimits(text))
        return std::nullopt;
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

std::optional<Json> ParseJsonObject(const QByteArray& text) {
    auto json = ParseJson(text);
    if (json && !json->is_object())
        json.reset();
    return json;
}

QString ToCompactText(const Json& json) {
    return Dump(json, -1);
}

QString ToIndentedText(const Json& json) {
    return Dump(json, 2);
}

Json JsonNumber(float value) {
    return QByteArray::fromStdString(fmt::format("{}", value)).toDouble();
}

} // namespace Engine
