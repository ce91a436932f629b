#pragma once

#include <QString>

namespace Engine {

/// Plays one of the shipped sounds.
class SoundPlayer {
public:
    /// A WAV file, by its path in the assets folder.
    QString clip;

    /// Returns at once. Without an audio device nothing is heard.
    void Play() const;
};

} // namespace Engine
