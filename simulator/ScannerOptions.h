#pragma once

#include "simulator/ScannerTypes.h"

#include <QSize>
#include <QStringList>

#include <chrono>

namespace Simulator {

using Milliseconds = std::chrono::milliseconds;

/// As the length of a phase: it lasts until `Scanner::FinishPhase`, so that a test cannot miss it.
inline constexpr Milliseconds Held = Milliseconds::max();

/// rosbridge writes JSON in one of two ways, depending on the library that it finds.
enum class Spelling {
    Spaced, ///< {"topic": "/odometry"}
    Escaped ///< {"topic":"\/odometry"}
};

/// The defaults suit tests: free ports, a temporary folder, short phases and light streams.
struct ScannerOptions {
    QString model = "Quorvel-Tessik";
    QString serialNumber = "QV26A0047";
    /// Chooses the status layout (below v4.0, v4.0, from v4.1, from v4.3) and the path that formats the card.
    QString softwareVersion = "v4.3";
    /// Chooses the API's paths. Empty: v1.0 up to software v4.0, v2.0 above it, v2.3 from software v4.3.
    QString apiVersion;
    /// The API that a firmware install brings, with its paths. Empty: the one it had.
    QString installedApiVersion;
    /// As it left the factory; an installed version lasts in the data folder.
    QString firmwareVersion = "v1.4.0";
    RtcmSource rtcmSource = RtcmSource::External;

    QStringList addresses{"127.0.0.1"}; ///< The scanner has the same ports on each.
    quint16 apiPort = 0;                ///< A port of 0 takes a free one.
    quint16 bridgePort = 0;
    quint16 discoveryPort = 0;
    Spelling spelling = Spelling::Spaced;
    QString cloudTopic = "/cloud_registered";
    QString odometryTopic = "/odometry";

    QString dataFolder;         ///< Empty: a temporary folder, removed with the scanner.
    int seededProjects = 0;     ///< Finished projects that a new data folder starts with.
    int previewPoints = 20'000; ///< The most points in a project's Preview.pcd.
    int healthCodes = 0;        ///< What its hms.yaml explains: beyond its own codes, made-up ones of several KiB.

    int pointRate = 20'000; ///< Points a second.
    int cameraRate = 2;     ///< Pictures a second and side, from 0 to 10.
    QSize cameraSize{128, 96};

    Milliseconds selfCheckTime{0}; ///< After power-up and after a firmware install.
    Milliseconds webApiDelay{0};   ///< As long after those, the web API answers only with 503, while the bridge is up.
    Milliseconds firmwareCheckTime{0}; ///< Spent checking an uploaded package before the upload is answered.
    Milliseconds oldFirmwareTime{0};   ///< After an install, the old firmware version is still reported so long.
    Milliseconds initTime{500};
    Milliseconds saveTime{500};
    Milliseconds resumeStep{500}; ///< A resumed scan collects for one step and processes for another.
    Milliseconds fixStep{200};    ///< With corrections the fix is float after one step and fixed after two.
    Milliseconds drainStep{100};  ///< The draining faults take 1 % of charge, or 0.5 GiB, a step.
    Milliseconds slowDelay{500};  ///< How late `Fault::Slow` makes everything.
    Milliseconds nmeaPeriod{200};

    /// The ports, pace and data rates of a real scanner, as `quorvel-sim` plays it.
    static ScannerOptions Lifelike();
};

} // namespace Simulator
