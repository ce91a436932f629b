#include "Scripts/Common/Envelope.h"

#include "engine/core/Error.h"

namespace Quorvel::Common {

std::optional<Envelope> Envelope::From(JsonToken reply) {
    const auto code = reply["code"].As<int>();
    if (!code)
        return std::nullopt;
    const JsonToken data = reply["data"];
    return Envelope{*code, reply["msg"].As<QString>().value_or(""), data ? *data : Engine::Json()};
}

Envelope Envelope::Require(JsonToken reply) {
    if (auto envelope = From(reply))
        return std::move(*envelope);
    throw Engine::Error("The reply has no code");
}

std::optional<Envelope> Envelope::Parse(const QByteArray& bytes) {
    const auto json = Engine::ParseJsonObject(bytes);
    const JsonToken reply(json);
    return reply["msg"] && reply["data"] ? From(reply) : std::nullopt;
}

} // namespace Quorvel::Common
