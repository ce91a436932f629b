#pragma once

#include "engine/core/LogStream.h"

#include <QStringList>

#include <vector>

namespace Testing {

/// Collects what is logged while it lives.
class LogCapture : public Engine::Lifetime {
public:
    LogCapture();

    std::vector<Engine::LogEntry> entries;

    /// The entries, without their markup, that hold `part`.
    QStringList Lines(const QString& part = {}) const;
    qsizetype Count(const QString& part) const { return Lines(part).size(); }
    bool Has(const QString& part) const { return Count(part) > 0; }
};

} // namespace Testing
