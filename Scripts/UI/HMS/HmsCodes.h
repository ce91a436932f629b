#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Quorvel::UI {

struct Translate {
    QString en;
    QString zh;
};

struct CodeData {
    QString module;
    QString level;
    Translate translate;
};

/// The device's hms.yaml, which explains its health codes.
struct YamlRoot {
    /// Far above any real table, which may take several MiB; a bound against hostile input.
    static constexpr qsizetype LargestBytes = 16 << 20;

    /// None for an empty document. Unknown keys are passed over, and a code is decimal or, after "0x", hexadecimal.
    /// Throws Engine::Error, and nothing else, for a text that is not such a table.
    static std::optional<YamlRoot> Parse(const QByteArray& yaml);

    QString version;
    /// In the order of the file, repeats included.
    std::vector<std::pair<std::uint64_t, CodeData>> codes;
};

struct HmsCodeData {
    std::uint64_t code = 0;
    QString module;
    QString level;
    UI::Translate Translate;
};

using HmsCodeTable = std::map<std::uint64_t, HmsCodeData>;

/// Of a code that is listed twice, the first entry holds.
HmsCodeTable ToCodeTable(const YamlRoot& root);

} // namespace Quorvel::UI
