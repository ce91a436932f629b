#pragma once

#include "engine/phone/Phone.h"

#include <QGuiApplication>

#include <memory>

namespace Quorvel {

/// The process-wide set-up that the app, its tests and its benchmarks share.
class Application : public QGuiApplication {
public:
    Application(int& argc, char** argv);

    /// Runs the scene in its window on `phone`, until the window closes or the process is told to end.
    int Run(std::unique_ptr<Engine::Phone> phone) const;
};

} // namespace Quorvel
