/*
 * Fetches the latest release from the cloud service and words release records for the operator.
 * ReadAnswer sorts a reply into refused, malformed or release, and for a release ReadRelease fills
 * the record. A failed request skips both and hands the callback a default Answer, whose kind is
 * Unreachable.
 */
#include "Scripts/UI/Home/Releases.h"

#include "Scripts/Common/Deployment.h"
#include "Scripts/Common/Envelope.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/LocaleManager.h"

#include <QRegularExpression>

namespace Quorvel::UI::Releases {
namespace {

/// Laying out 5 MB of notes held the main thread for seconds, and no operator reads that far.
constexpr qsizetype MaxNotesLength = 32 * 1024;

QString CutNotes(QString notes) {
    if (notes.size() <= MaxNotesLength)
        return notes;
    qsizetype end = MaxNotesLength;
    // A cut after a high surrogate would leave half a character. If the unit at index 32767 is
    // one, 32767 units are kept instead of 32768, and the ellipsis follows.
    if (notes.at(end - 1).isHighSurrogate())
        --end;
    notes.truncate(end);
    return notes + QChar(0x2026);
}

Common::AppInfo ReadRelease(Common::JsonToken data) {
    Common::AppInfo release{.description = CutNotes(data["versionDescription"].As<QString>().value_or("")),
                            .url = data["ossApkUrl"].As<QString>().value_or("")};
    const QString name = QUrl(release.url).fileName();
    // A release that fails this test still carries its notes and address, only without a name or
    // version.
    if (Utils::IsWebUrl(release.url) && Utils::IsPlainPathComponent(name)) {
        release.name = name;
        release.version = Common::Version::TryParse(name);
    }
    return release;
}

Answer ReadAnswer(const Engine::Json& reply) {
    const QString text = Engine::ToCompactText(reply);
    const auto envelope = Common::Envelope::From(reply);
    // Tested before the data, so that a refusal that carries none does not count as malformed.
    if (envelope && !envelope->Succeeded())
        return {.kind = Answer::Kind::Refused, .reply = text};
    const Common::JsonToken data = Common::JsonToken(reply)["data"];
    // The value of appVersion is not used beyond this test, since ReadRelease takes the version
    // from the file name.
    if (!envelope || !data["appVersion"].As<Engine::Json>())
        return {.kind = Answer::Kind::Malformed, .reply = text};
    return {Answer::Kind::Release, ReadRelease(data), text};
}

} // namespace

void QueryLatest(int type, std::function<void(const Answer&)> callback) {
    const QString url = Common::Deployment::Current().cloudServiceUrl +
                        Engine::Format("/app-api/pntcld/app-version/latest?type={0}", type);
    Utils::FastGet(url, {}, [callback = std::move(callback)](bool success, const Engine::Json& reply) {
        callback(success ? ReadAnswer(reply) : Answer());
    });
}

QString SimpleHtmlRichText2KembraRichText(const QString& html) {
    // The lazy group ends at the nearest closing tag, which keeps neighbouring items apart.
    static const QRegularExpression Item("<(?:p|li)>(.*?)</(?:p|li)>");
    QString list;
    int count = 0;
    for (const QRegularExpressionMatch& item : Item.globalMatch(html)) {
        const QString number = QString::number(++count) + '.';
        const QString text = item.captured(1);
        // An item that already starts with its number is not numbered twice:
        // "<p>1.Fix</p><li>Speed</li>" becomes "1.Fix" and "2.Speed", each on its own line.
        list += (text.startsWith(number) ? text : number + text) + '\n';
    }
    return count > 0 ? list : html;
}

QString Notes(const Common::AppInfo& release) {
    return release.description.isEmpty() ? LocaleManager::tr("修复部分已知bug")
                                         : SimpleHtmlRichText2KembraRichText(release.description);
}

QString VersionText(const Common::AppInfo& record) {
    return record.version ? record.version->ToString(versionDigitNumber) : "-";
}

} // namespace Quorvel::UI::Releases
