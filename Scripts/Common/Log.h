#pragma once

#include "Scripts/Common/ToText.h"
#include "engine/core/Error.h"
#include "engine/core/LogStream.h"

#include <functional>

/// Logs a variable or member under its own name, the value in red.
#define LOG_VARIABLE(expression) ::Quorvel::Common::Debug::LOG::PrintExpression(#expression, [&] { return expression; })

namespace Quorvel::Common::Debug {

/// The app's logging front, for any thread. The level shows in the tag alone: to the engine all lines are plain.
class LOG {
public:
    using Origin = Engine::LogStream::Origin;

    static QString Colorize(const QString& text, const QString& color);

    static void Log(const auto& message, const Origin& origin = Origin::current()) {
        Write("[Quorvel Debug] ", "green", ToText(message), origin);
    }

    static void LogWarn(const auto& message, const Origin& origin = Origin::current()) {
        Write("[Quorvel Warning] ", "yellow", ToText(message), origin);
    }

    static void LogErr(const auto& message, const Origin& origin = Origin::current()) {
        Write("[Quorvel Error] ", "red", ToText(message), origin);
    }

    static void PrintVariable(const QString& key, const auto& value, const Origin& origin = Origin::current()) {
        Log(key + '=' + ToText(value), origin);
    }

    /// What LOG_VARIABLE calls.
    template <std::invocable Read>
    static void PrintExpression(const QString& expression, Read read, const Origin& origin = Origin::current()) {
        const auto readText = [&read] {
            const auto value = read();
            if constexpr (Nullable<decltype(value)>) {
                if (!value)
                    throw Engine::Error("The variable has no value.");
            }
            return ToText(value);
        };
        WriteExpression(expression, readText, origin);
    }

    static void PrintSpliter(const QString& color, const Origin& origin = Origin::current());

    // Hooks for a breakpoint or a temporary line while debugging.
    static void Trace(const QString& /*message*/ = {}) {}
    static void Assert(bool /*condition*/, const QString& /*message*/ = {}) {}

private:
    static void Write(const QString& tag, const QString& color, const QString& message, const Origin& origin);
    static void WriteExpression(const QString& expression, const std::function<QString()>& read, const Origin& origin);
};

} // namespace Quorvel::Common::Debug

namespace Quorvel {
using Common::Debug::LOG;
} // namespace Quorvel
