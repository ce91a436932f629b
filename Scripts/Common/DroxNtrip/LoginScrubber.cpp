#include "Scripts/Common/DroxNtrip/LoginScrubber.h"

#include <algorithm>

namespace Quorvel::Common::DroxNtrip {
namespace {

constexpr QByteArrayView Mark = "***";

} // namespace

LoginScrubber::LoginScrubber(std::vector<QByteArray> secrets) : _secrets(std::move(secrets)) {
    std::erase_if(_secrets, &QByteArray::isEmpty);
}

QByteArray LoginScrubber::Pass(QByteArrayView piece) {
    QByteArray text = std::exchange(_held, {});
    text += piece;
    // A mark rather than nothing, so that taking one out never joins the halves of another.
    for (const QByteArray& secret : _secrets)
        text.replace(secret, Mark);

    qsizetype heldSize = 0;
    for (const QByteArray& secret : _secrets) {
        for (qsizetype size = std::min(secret.size() - 1, text.size()); size > heldSize; --size) {
            if (text.endsWith(QByteArrayView(secret).first(size))) {
                heldSize = size;
                break;
            }
        }
    }
    _held = text.last(heldSize);
    text.chop(heldSize);
    return text;
}

} // namespace Quorvel::Common::DroxNtrip
