#pragma once

#include "simulator/HttpMessage.h"

#include <nlohmann/json.hpp>

#include <optional>

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(ordered_json& json, const QString& text) { json = text.toStdString(); }
};

namespace Simulator {

using Json = nlohmann::ordered_json;

/// A discarded value, which is of no type, when the text is not JSON.
Json ParseJson(const QByteArray& text);
/// Null when `object` is no object or lacks the member.
const Json& Member(const Json& object, const char* key);
/// Empty when the member is not a text.
QString TextMember(const Json& object, const char* key);

/// A reply that is a JSON object of `code`, `msg` and `data`.
HttpReply Envelope(int code, const QString& message, const Json& data = nullptr);
HttpReply Success(const Json& data = nullptr);
HttpReply FileReply(const QByteArray& bytes, const QByteArray& contentType = "application/octet-stream");
HttpReply Page(const QString& title, const QString& html);
HttpReply NotFound();

/// Takes a request line and its headers off the front of `input`, or none until they have all arrived. A malformed
/// request has an empty method.
std::optional<HttpRequest> TakeRequestHead(QByteArray& input);

} // namespace Simulator
