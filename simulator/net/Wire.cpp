/*
 * Turns received bytes into requests and JSON, and values into HTTP replies. `TakeRequestHead`
 * cuts one head off the buffer and fills the request by way of `SplitAt` and `ParseQuery`. Bad
 * JSON and absent members show in the results of the readers, which callers can chain without
 * catching exceptions.
 */
#include "simulator/net/Wire.h"

#include <QUrl>

namespace Simulator {
namespace {

constexpr qsizetype MaxHeadSize = 64 * 1024;

// Only the first separator counts: "Host: a:80" split at ':' gives "Host" and " a:80". Without a
// separator the whole text is the first part.
std::pair<QByteArray, QByteArray> SplitAt(const QByteArray& text, char separator) {
    const qsizetype at = text.indexOf(separator);
    return at < 0 ? std::pair(text, QByteArray()) : std::pair(text.first(at), text.sliced(at + 1));
}

QMap<QString, QString> ParseQuery(QByteArray text) {
    QMap<QString, QString> query;
    // '+' becomes a space before percent-decoding, so that "%2B" still yields a plus. A later
    // duplicate wins: "a=1&b&a=3" gives a as "3" and b as empty.
    for (const QByteArray& item : text.replace('+', ' ').split('&')) {
        const auto [name, value] = SplitAt(item, '=');
        if (!name.isEmpty())
            query.insert(QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value));
    }
    return query;
}

} // namespace

Json ParseJson(const QByteArray& text) {
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

// The result refers into `object` or to one shared null, so it must not be kept longer than
// `object`.
const Json& Member(const Json& object, const char* key) {
    static const Json Missing;
    const auto found = object.find(key);
    return found == object.end() ? Missing : *found;
}

QString TextMember(const Json& object, const char* key) {
    const Json& member = Member(object, key);
    return member.is_string() ? QString::fromStdString(member.get<std::string>()) : QString();
}

HttpReply Envelope(int code, const QString& message, const Json& data) {
    return {QByteArray::fromStdString(Json{{"code", code}, {"msg", message}, {"data", data}}.dump())};
}

HttpReply Success(const Json& data) {
    return Envelope(0, "success", data);
}

HttpReply FileReply(const QByteArray& bytes, const QByteArray& contentType) {
    return {.body = bytes, .contentType = contentType};
}

HttpReply Page(const QString& title, const QString& html) {
    // `title` is escaped but `html` goes in as markup. Passing both to one `arg` call keeps a "%2"
    // within the title from being replaced.
    const QString page =
        QString("<!DOCTYPE html>\n<title>%1</title>\n<h1>%1</h1>\n%2\n").arg(title.toHtmlEscaped(), html);
    return FileReply(page.toUtf8(), "text/html; charset=utf-8");
}

HttpReply NotFound() {
    return {.body = R"({"detail":"Not Found"})", .status = 404};
}

std::optional<HttpRequest> TakeRequestHead(QByteArray& input) {
    const qsizetype end = input.indexOf("\r\n\r\n");
    // More than 65536 bytes without a blank line count as malformed, and they stay in `input`.
    if (end < 0)
        return input.size() > MaxHeadSize ? std::optional(HttpRequest{}) : std::nullopt;
    QByteArrayList lines = input.first(end).split('\n');
    // The head is removed even if it proves malformed below; what remains is whatever followed the
    // blank line.
    input.remove(0, end + 4);

    HttpRequest request;
    const QByteArrayList words = lines.takeFirst().trimmed().split(' ');
    if (words.size() != 3 || !words[2].startsWith("HTTP/"))
        return request;
    request.method = words[0];
    request.target = words[1];
    const auto [path, query] = SplitAt(request.target, '?');
    request.path = QUrl::fromPercentEncoding(path);
    request.query = ParseQuery(query);
    for (const QByteArray& line : lines) {
        const auto [name, value] = SplitAt(line, ':');
        request.headers.insert(name.toLower(), value.trimmed());
    }
    return request;
}

} // namespace Simulator
