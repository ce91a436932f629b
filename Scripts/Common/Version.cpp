#include "Scripts/Common/Version.h"

#include "engine/core/Format.h"

#include <QRegularExpression>

#include <array>

namespace Quorvel::Common {
namespace {

constexpr int PartCount = 4;

/// In the order of preference: by prefix, and within a prefix the longest first.
std::vector<QRegularExpression> MakePatterns() {
    std::vector<QRegularExpression> patterns;
    for (const QString prefix : {"v", "v ", ""}) {
        const int fewestParts = prefix.isEmpty() ? 2 : 1;
        for (int parts = PartCount; parts >= fewestParts; --parts) {
            patterns.emplace_back(prefix + QStringList(parts, R"((\d+))").join(R"(\.)"),
                                  QRegularExpression::CaseInsensitiveOption);
        }
    }
    return patterns;
}

std::optional<Version> FromCaptures(const QRegularExpressionMatch& match) {
    std::array<std::uint64_t, PartCount> parts{};
    for (int i = 0; i < match.lastCapturedIndex(); ++i) {
        bool fits = false;
        parts[i] = match.capturedView(i + 1).toULongLong(&fits);
        if (!fits)
            return std::nullopt;
    }
    return Version{parts[0], parts[1], parts[2], parts[3]};
}

} // namespace

std::optional<Version> Version::TryParse(const QString& text) {
    static const auto patterns = MakePatterns();
    for (const QRegularExpression& pattern : patterns) {
        if (const auto match = pattern.match(text); match.hasMatch())
            return FromCaptures(match);
    }
    return std::nullopt;
}

QString Version::ToString(int num) const {
    switch (num) {
    case 1: return ToString("v{0}");
    case 2: return ToString("v{0}.{1}");
    case 3: return ToString("v{0}.{1}.{2}");
    default: return ToString("v{0}.{1}.{2}.{3}");
    }
}

QString Version::ToString(const QString& format) const {
    return Engine::Format(format, major, minor, patch, build);
}

int Version::CompareTo(const Version& other) const {
    return (*this > other) - (*this < other);
}

std::strong_ordering Version::operator<=>(const QString& text) const {
    const auto other = TryParse(text);
    return other ? *this <=> *other : std::strong_ordering::greater;
}

} // namespace Quorvel::Common
