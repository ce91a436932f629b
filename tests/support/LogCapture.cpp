/*
 * Listens to the log stream and keeps each entry as written; markup is stripped only when Lines
 * searches them, with an empty part matching all.
 */
#include "tests/support/LogCapture.h"

#include "engine/core/RichText.h"

namespace Testing {

LogCapture::LogCapture() {
    Engine::LogStream::Written().AddListener(this, [this](const Engine::LogEntry& entry) { entries.push_back(entry); });
}

QStringList LogCapture::Lines(const QString& part) const {
    QStringList lines;
    for (const auto& entry : entries)
        lines.append(Engine::RichText::ToPlain(entry.message));
    return lines.filter(part);
}

} // namespace Testing
