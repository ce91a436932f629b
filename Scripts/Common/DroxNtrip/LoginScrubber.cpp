#include "Scripts/Common/DroxNtrip/LoginScrubber.h"

#include <algorithm>
#include <utility>

namespace Quorvel::Common::DroxNtrip {
namespace {

constexpr QByteArrayView Mark = "***";

} // namespace

LoginScrubber::LoginScrubber(std::vector<QByteArray> secrets) {
    for (QByteArray& text : secrets) {
        if (text.isEmpty())
            continue;
        Secret& secret = _secrets.emplace_back(Secret{std::move(text), {}});
        for (qsizetype at = 0; at < secret.text.size(); ++at)
            secret.places[static_cast<unsigned char>(secret.text[at])].push_back(at);
    }
}

QByteArray LoginScrubber::Pass(QByteArrayView piece) {
    QByteArray text = std::exchange(_held, {});
    text += piece;
    return Scrub(std::move(text), false);
}

QByteArray LoginScrubber::Flush() {
    return Scrub(std::exchange(_held, {}), true);
}

QByteArray LoginScrubber::Scrub(QByteArray text, bool isFinal) {
    const qsizetype passedSize = std::exchange(_heldPassed, 0);
    QByteArray passed;
    passed.reserve(text.size());
    qsizetype runFrom = text.size();
    for (qsizetype at = 0; at < text.size();) {
        const Run run = LongestRun(QByteArrayView(text).sliced(at));
        if (run.mayGrow && runFrom == text.size()) {
            runFrom = at;
            if (!isFinal)
                break;
        }
        // A mark rather than nothing, so that taking one out never joins the halves of another.
        const qsizetype size = run.isMarked ? run.size : 1;
        if (at + size > passedSize)
            passed += run.isMarked ? Mark : QByteArrayView(text).sliced(at, 1);
        at += size;
    }
    // Once let go, the end is still kept, so that a run which it begins is marked where it goes on.
    _held = text.sliced(runFrom);
    _heldPassed = isFinal ? _held.size() : std::max<qsizetype>(passedSize - runFrom, 0);
    return passed;
}

/// The longest run of a secret's characters that `text` begins with, among those long enough to be marked.
LoginScrubber::Run LoginScrubber::LongestRun(QByteArrayView text) const {
    Run longest;
    for (const Secret& secret : _secrets) {
        const qsizetype shortest = std::min(ShortestRunMarked, secret.text.size());
        for (const qsizetype from : secret.places[static_cast<unsigned char>(text.front())]) {
            const QByteArrayView rest = QByteArrayView(secret.text).sliced(from);
            const qsizetype size = std::ranges::mismatch(text, rest).in1 - text.begin();
            longest.mayGrow = longest.mayGrow || (size == text.size() && size < rest.size());
            if (size >= shortest && size > longest.size) {
                longest.size = size;
                longest.isMarked = true;
            }
        }
    }
    return longest;
}

} // namespace Quorvel::Common::DroxNtrip
