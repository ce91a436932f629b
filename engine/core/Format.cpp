#include "engine/core/Format.h"

#include "engine/core/LogStream.h"

namespace Engine {

QString FormatArguments(const QString& pattern, fmt::format_args arguments) {
    try {
        return QString::fromStdString(fmt::vformat(pattern.toStdString(), arguments));
    } catch (const fmt::format_error& error) {
        LogStream::Error("Cannot format \"" + pattern + "\": " + error.what());
        return pattern;
    }
}

} // namespace Engine
