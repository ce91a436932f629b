#include "engine/audio/Speaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace Engine {

void Speaker::Play(const QString& filePath) {
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;

    auto* sound = _sounds.findChild<QSoundEffect*>(filePath);
    if (!sound) {
        sound = new QSoundEffect(&_sounds);
        sound->setObjectName(filePath);
        sound->setSource(QUrl::fromLocalFile(filePath));
    }
    sound->play();
}

} // namespace Engine
