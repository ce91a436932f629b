/*
 * Spells each platform as its enumerator; a value outside the enumeration gives a null text.
 */
#include "engine/phone/Phone.h"

namespace Engine {

QString ToString(PlatformKind platform) {
    switch (platform) {
    case PlatformKind::Android: return "Android";
    case PlatformKind::IPhone: return "IPhone";
    case PlatformKind::MacOS: return "MacOS";
    case PlatformKind::Linux: return "Linux";
    }
    return {};
}

} // namespace Engine
