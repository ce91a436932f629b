#pragma once

#include "Scripts/Common/JsonToken.h"

namespace Quorvel::Common {

/// The object in which the scanner's API wraps every JSON reply.
struct Envelope {
    int code = 0;
    QString msg;
    Engine::Json data; ///< Null when absent.

    bool Succeeded() const { return code == 0; }

    /// None unless `reply` is an object whose `code` is a JSON integer.
    static std::optional<Envelope> From(JsonToken reply);

    /// Whether `reply` is an object with a `code` of any kind.
    static bool HasCode(JsonToken reply) { return static_cast<bool>(reply["code"]); }

    /// Throws Engine::Error where From gives none. In the callback of a JSON call, that brings on its failure report.
    static Envelope Require(JsonToken reply);

    /// For a reply that is either a file or a refusal: none unless it is a JSON object with code, msg and data.
    static std::optional<Envelope> Parse(const QByteArray& bytes);
};

} // namespace Quorvel::Common
