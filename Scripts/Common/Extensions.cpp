/*
 * Looks up members in JSON messages and logs what is missing, and sets the opacity of widgets. The
 * finders return a token that may be missing, which the reading templates turn into the caller's
 * default. Each look-up first rejects a missing or null start, so the code after that check can
 * dereference the token.
 */
#include "Scripts/Common/Extensions.h"

#include "engine/core/LogStream.h"
#include "engine/widgets/Widget.h"

namespace Quorvel::Common::Extensions {
namespace {

namespace LogStream = Engine::LogStream;

bool CheckStart(JsonToken token) {
    if (!IsValid(token))
        LogStream::Error("JToken is Null !");
    return IsValid(token);
}

} // namespace

// A member that is present but null is returned without a log line; only an absent one is
// reported.
JsonToken Detail::FindMember(JsonToken token, const QString& key) {
    if (!CheckStart(token))
        return {};
    const JsonToken member = token[key];
    if (!member)
        LogStream::Error("JToken get key[" + key + "]  is null !");
    return member;
}

JsonToken Detail::FindByPath(JsonToken token, const QStringList& keys) {
    if (!CheckStart(token))
        return {};
    if (keys.isEmpty() || !token->is_object()) {
        LogFailedPath();
        return {};
    }
    // A single key takes this way so that a failure is logged with the key's name, just as for a
    // plain read.
    if (keys.size() == 1)
        return FindMember(token, keys.first());

    for (const QString& key : keys) {
        if (!token->is_object()) {
            LogFailedPath();
            return {};
        }
        token = token[key];
        // Only an absent node is logged here. A null one also ends the walk, but quietly.
        if (!token)
            LogStream::Error("JToken get pathNode: " + key + ", value is null !");
        if (!IsValid(token))
            return {};
    }
    return token;
}

void Detail::LogFailedConversion(const QString& key) {
    LogStream::Error("JToken get key[" + key + "], Get value failed !");
}

void Detail::LogFailedPath() {
    LogStream::Error("JToken get path node, value is null !");
}

JsonToken SafeGetChildToken(JsonToken token, const QStringList& keys) {
    if (!CheckStart(token) || keys.isEmpty())
        return {};
    // This returns the member unchecked and unlogged, so the caller may get a missing token, a
    // null or a scalar.
    if (keys.size() == 1)
        return token[keys.first()];

    for (qsizetype depth = 0; depth < keys.size(); ++depth) {
        if (!token->is_object())
            return {};
        token = token[keys[depth]];
        if (IsValid(token))
            continue;
        // For the keys a, b and c with b missing, the log names the path as "a/b/", which shows
        // how far the walk came.
        if (depth == 0)
            LogStream::Error("JToken get ChildToken: " + keys.first() + " is null !");
        else
            LogStream::Error("JToken get NodeToken: " + keys.first(depth + 1).join('/') + "/, value is null !");
        return {};
    }
    // The loop accepts any value that is not null, so a scalar or an array at the end of the path
    // is turned away here.
    return token->is_object() ? token : JsonToken();
}

void SetAlpha(Engine::Widget& element, float alpha) {
    alpha = std::clamp(alpha, 0.0F, 1.0F);
    if (!element.HasColor()) {
        element.SetOpacity(alpha);
        return;
    }
    QColor color = element.Color();
    // The alpha is replaced, not multiplied, so repeated calls do not add up.
    color.setAlphaF(alpha);
    element.SetColor(color);
}

} // namespace Quorvel::Common::Extensions
