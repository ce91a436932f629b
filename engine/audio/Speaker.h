#pragma once

#include <QObject>

namespace Engine {

/// The system's audio output. It is not touched before the first sound, as opening it would slow the app's start.
class Speaker {
public:
    void Play(const QString& filePath);

private:
    /// The parent of the sounds loaded so far, which are named by their paths.
    QObject _sounds;
};

} // namespace Engine
