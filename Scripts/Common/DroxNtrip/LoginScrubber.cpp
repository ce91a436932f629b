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
    QByteArray passed;
    passed.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const Run run = LongestRun(QByteArrayView(text).sliced(at));
        if (run.mayGrow && !isFinal) {
            _held = text.sliced(at);
            break;
        }
        // A mark rather than nothing, so that taking one out never joins the halves of another.
        if (run.isMarked) {
            passed += Mark;
            at += run.size;
        } else {
            passed += text[at++];
        }
    }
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
