#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace Quorvel::Common {

/// The version of an app, a firmware or an API: four parts, compared in order.
struct Version {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::uint64_t build = 0;

    /// The first version in `text`: after "v", else after "v ", else as bare numbers with at least one dot.
    static std::optional<Version> TryParse(const QString& text);

    /// "v" and the first `num` parts; all four unless `num` is 1, 2 or 3.
    QString ToString(int num = 4) const;

    /// `format` with the parts as {0} to {3}.
    QString ToString(const QString& format) const;

    int CompareTo(const Version& other) const;

    auto operator<=>(const Version&) const = default;

    /// A text that holds no version is lower than any version.
    std::strong_ordering operator<=>(const QString& text) const;
};

} // namespace Quorvel::Common
