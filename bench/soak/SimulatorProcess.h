#pragma once

#include "bench/ChildProcess.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"

#include <QTemporaryDir>

namespace Bench {

/// quorvel-sim at a real scanner's data rates, on free ports. A process of its own keeps its memory out of the app's.
class SimulatorProcess {
public:
    static constexpr int PointRate = 100'000;

    /// Listens when it returns. The faults are spelt as on its command line.
    explicit SimulatorProcess(const QStringList& faults);

    /// Seconds on the clock by which the faults are timed.
    double Now() const { return Engine::ToSeconds(_clock.Now()); }

    /// The user's settings that lead the app to this scanner and this caster.
    Engine::Json UserConfig() const;
    QString CloudUrl() const { return Announced(R"(Cloud +(\S+))"); }
    quint16 ApiPort() const { return Announced(R"(API port (\d+))").toUShort(); }

private:
    QString Announced(const QString& pattern) const;

    QTemporaryDir _projects;
    ChildProcess _process;
    QString _announcement;
    Engine::SteadyClock _clock;
};

} // namespace Bench
