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
    /// How much of each of the scanner's streams has been shown so far, and how often the 3D view has drawn them.
    struct Progress {
        qint64 points = 0;
        qint64 poses = 0;
        qint64 leftPictures = 0;
        qint64 rightPictures = 0;
        qint64 statuses = 0;
        qint64 viewFrames = 0;

        struct Stream {
            /// As the soak's figures give it.
            const char* name;
            qint64 Progress::*count;
            /// Each one that the scanner sends is shown, so that one missed is lost. Of pictures and statuses the
            /// newest alone is, and the 3D view draws as often as the machine lets it.
            bool whole;
        };
        static constexpr Stream Streams[] = {{"points", &Progress::points, true},
                                             {"poses", &Progress::poses, true},
                                             {"left_pictures", &Progress::leftPictures, false},
                                             {"right_pictures", &Progress::rightPictures, false},
                                             {"statuses", &Progress::statuses, false},
                                             {"view_frames", &Progress::viewFrames, false}};

        bool IsAheadInAll(const Progress& earlier) const {
            return std::ranges::all_of(Streams,
                                       [&](const auto& stream) { return this->*stream.count > earlier.*stream.count; });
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
