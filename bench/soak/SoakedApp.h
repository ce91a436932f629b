#pragma once

#include "bench/soak/SimulatorProcess.h"
#include "engine/Runtime.h"
#include "engine/core/Lifetime.h"
#include "scene/AppScene.h"
#include "scene/AppWindow.h"

namespace Bench {

/// The app as main() runs it, in its window and on the wall clock, with a data folder that leads it to a simulator.
class SoakedApp : private Engine::Lifetime {
public:
    /// How much of each of the scanner's streams has been shown so far.
    struct Progress {
        qint64 points = 0;
        std::size_t poses = 0;
        qint64 leftPictures = 0;
        qint64 rightPictures = 0;
        qint64 statuses = 0;

        bool IsAheadInAll(const Progress& earlier) const {
            return points > earlier.points && poses > earlier.poses && leftPictures > earlier.leftPictures &&
                   rightPictures > earlier.rightPictures && statuses > earlier.statuses;
        }
    };

    explicit SoakedApp(const SimulatorProcess& simulator);

    /// Runs the app until `condition` holds. False when the simulator's clock reaches `deadline` first.
    bool RunUntil(double deadline, const std::function<bool()>& condition = {});

    /// Opens the scan screen and starts a scan by its buttons, and runs until the ring is full. Throws Engine::Error at
    /// `deadline`.
    void FillRing(double deadline);

    const Progress& Shown() const { return _shown; }
    bool ShowsRecording() const;
    static bool HasRtkFix();

    /// Of the 3D view.
    int PicturesDrawn() const;

private:
    void CountProgress();

    const SimulatorProcess& _simulator;
    QTemporaryDir _folder;
    Engine::Runtime _runtime;
    Quorvel::AppScene _app{_runtime.GetScene()};
    std::optional<Quorvel::AppWindow> _window;
    Progress _shown;
    std::size_t _ringIndex = 0;
};

} // namespace Bench
