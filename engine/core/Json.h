#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace Engine {

/// A JSON document that keeps its members in order, which our wire formats rely on.
using Json = nlohmann::ordered_json;

/// The document in `text`; none when it is malformed, or nested so deeply that copying it could exhaust the stack.
std::optional<Json> ParseJson(const QByteArray& text);

/// As ParseJson, and none for anything but an object.
std::optional<Json> ParseJsonObject(const QByteArray& text);

QString ToCompactText(const Json& json);
QString ToIndentedText(const Json& json);

/// `value` as the number that its shortest decimal text names: 0.1f becomes 0.1, not 0.10000000149011612.
Json JsonNumber(float value);

} // namespace Engine

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(Engine::Json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const Engine::Json& json, QString& text) {
        text = QString::fromStdString(json.get_ref<const std::string&>());
    }
};
