/*
 * Unwraps API replies into envelopes that own copies of their data, so they can outlive the parsed
 * document. From does the checking, and Require and Parse build on it.
 */
#include "Scripts/Common/Envelope.h"

#include "engine/core/Error.h"

namespace Quorvel::Common {

std::optional<Envelope> Envelope::From(JsonToken reply) {
    // Read loosely, false, 0.4 and "0" would all pass for a success.
    const JsonToken code = reply["code"];
    // The type is checked before the conversion, which in turn rejects an integer too large for an
    // int.
    const auto value = code && code->is_number_integer() ? code.As<int>() : std::nullopt;
    if (!value)
        return std::nullopt;
    const JsonToken data = reply["data"];
    return Envelope{*value, reply["msg"].As<QString>().value_or(""), data ? *data : Engine::Json()};
}

Envelope Envelope::Require(JsonToken reply) {
    if (auto envelope = From(reply))
        return std::move(*envelope);
    throw Engine::Error("The reply has no integer code");
}

std::optional<Envelope> Envelope::Parse(const QByteArray& bytes) {
    const auto json = Engine::ParseJsonObject(bytes);
    const JsonToken reply(json);
    // Members that are present but null are enough here, as only their existence is tested.
    return reply["msg"] && reply["data"] ? From(reply) : std::nullopt;
}

} // namespace Quorvel::Common
