#pragma once

#include "engine/widgets/ImageWidget.h"

namespace Quorvel::UI {

/// Shows the picture that the current device profile names. One that cannot be read leaves `image` as it is.
void ShowDevicePicture(Engine::ImageWidget& image);

} // namespace Quorvel::UI
