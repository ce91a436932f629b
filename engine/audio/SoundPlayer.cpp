#include "engine/audio/SoundPlayer.h"

#include "engine/phone/Phone.h"

#include <QDir>

namespace Engine {

void SoundPlayer::Play() const {
    Phone& phone = Phone::Current();
    phone.PlaySound(QDir(phone.AssetsFolder()).filePath(clip));
}

} // namespace Engine
