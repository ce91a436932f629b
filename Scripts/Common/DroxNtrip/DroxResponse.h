#pragma once

#include <QString>

#include <optional>

namespace Quorvel::Common::DroxNtrip {

enum class NtripDataFlag : int {
    Unknown = -1,
    Disconnected = 0,
    Connecting = 1,
    Connected = 2,
    SourceTableUpdated = 3
};

/// What an NTRIP client reports, be it ours or the Android plugin's.
struct DroxResponse {
    NtripDataFlag code = NtripDataFlag::Unknown;
    QString data; ///< The Base64 of the corrections when Connected; the whole reply when SourceTableUpdated.
    QString msg;

    /// None for anything but a JSON object with an integer code.
    static std::optional<DroxResponse> Parse(const QString& text);

    QString ToJsonText() const;
};

} // namespace Quorvel::Common::DroxNtrip
