#include "engine/core/Json.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int MaxDepth = 64;

QString Dump(const Json& json, int indent) {
    return QString::fromStdString(json.dump(indent, ' ', false, Json::error_handler_t::replace));
}

} // namespace

std::optional<Json> ParseJson(const QByteArray& text) {
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, const Json&) {
        tooDeep = tooDeep || depth > MaxDepth;
        return !tooDeep;
    };
    Json json = Json::parse(text.begin(), text.end(), watchDepth, false);
    if (tooDeep || json.is_discarded())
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
