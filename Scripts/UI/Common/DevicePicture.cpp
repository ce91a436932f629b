#include "Scripts/UI/Common/DevicePicture.h"

#include "Scripts/Common/Utils.h"
#include "Scripts/Settings.h"

#include <QDir>

namespace Quorvel::UI {

void ShowDevicePicture(Engine::ImageWidget& image) {
    const QString path = QDir(Settings::assetsDirPath).filePath(Settings::ModelValue("image-device", ""));
    if (const QImage picture = Utils::LoadTexture2D(path); !picture.isNull())
        image.SetTexture(picture);
}

} // namespace Quorvel::UI
