#include "Scripts/UI/Home/SentInstall.h"

#include "Scripts/Settings.h"
#include "engine/core/FrameTime.h"

#include <QDateTime>

#include <algorithm>

namespace Quorvel::UI::SentInstall {
namespace {

constexpr auto Key = "firmwareInstallSent";

/// The engine's clock starts with the app, so a record keeps the time of day. A record dated ahead of the phone's
/// clock, which has been set back since, counts as sent now, so that the hold never outlasts its length.
double SecondsAgo(const QDateTime& time) {
    return std::max(static_cast<double>(time.msecsTo(QDateTime::currentDateTimeUtc())) / 1000, 0.0);
}

} // namespace

std::optional<Record> Read() {
    const Common::JsonToken stored = Common::JsonToken(Settings::userConfig->data())[Key];
    const auto version = Common::Version::TryParse(stored["version"].As<QString>().value_or(""));
    const QDateTime time = QDateTime::fromString(stored["time"].As<QString>().value_or(""), Qt::ISODateWithMs);
    if (!version || !time.isValid())
        return std::nullopt;
    return Record{stored["SN"].As<QString>(), *version, Engine::FrameTime::Now() - SecondsAgo(time)};
}

void Write(const std::optional<Record>& record) {
    if (!record)
        return Settings::Store(Key, Engine::Json());
    const QDateTime time =
        QDateTime::currentDateTimeUtc().addMSecs(qRound64((record->sentAt - Engine::FrameTime::Now()) * 1000));
    Engine::Json stored{{"version", record->version.ToString()}, {"time", time.toString(Qt::ISODateWithMs)}};
    if (record->serialNumber)
        stored["SN"] = *record->serialNumber;
    Settings::Store(Key, stored);
}

bool Holds(const Record& record) {
    return Engine::FrameTime::Now() - record.sentAt < HoldSeconds;
}

} // namespace Quorvel::UI::SentInstall
