/*
 * Takes the file name and the bytes out of an uploaded multipart form. OnlyPart cuts the form into
 * headers and content, FileName checks the headers as the API version wants them, and an empty
 * name means refusal all the way up.
 */
#include "simulator/scanner/FirmwareUpload.h"

#include <QRegularExpression>

namespace Simulator {
namespace {

struct FormPart {
    QString headers;
    QByteArray bytes;
};

std::optional<FormPart> OnlyPart(const HttpRequest& request) {
    static const QRegularExpression FormType(R"re(^multipart/form-data; *boundary="?([^";]+))re");
    const QByteArray boundary = FormType.match(request.headers.value("content-type")).captured(1).toUtf8();
    const QByteArray opening = "--" + boundary + "\r\n";
    const QByteArray& body = request.body;
    // With boundary X the opening takes 5 bytes; 4 bytes of headers put headersEnd at 9 and start
    // at 13, and 4 bytes of content put end at 17. Whatever is not found gives -1, which the check
    // below turns away.
    const qsizetype headersEnd = body.indexOf("\r\n\r\n", opening.size());
    const qsizetype start = headersEnd + 4;
    const qsizetype end = body.lastIndexOf("\r\n--" + boundary + "--");
    if (boundary.isEmpty() || !body.startsWith(opening) || headersEnd < 0 || end < start)
        return std::nullopt;
    return FormPart{QString::fromUtf8(body.sliced(opening.size(), headersEnd - opening.size())),
                    body.sliced(start, end - start)};
}

QString FileName(const HttpRequest& request, const FormPart& part, int apiMajor) {
    if (apiMajor == 1) {
        static const QRegularExpression FirmwareField(R"re(form-data; *name="firmware"; *filename="([^"]+)")re");
        return FirmwareField.match(part.headers).captured(1);
    }
    // Compared whole, byte for byte, down to the lone quote after the semicolon.
    constexpr auto Expected =
        "Content-Disposition: form-data; name=\"file\"; \"\r\nContent-Type: application/octet-stream";
    return part.headers == Expected ? request.query.value("firmware") : QString();
}

} // namespace

std::optional<FirmwareUpload> ParseFirmwareUpload(const HttpRequest& request, int apiMajor) {
    const std::optional<FormPart> part = OnlyPart(request);
    const QString name = part ? FileName(request, *part, apiMajor) : QString();
    if (name.isEmpty())
        return std::nullopt;
    return FirmwareUpload{name, part->bytes};
}

} // namespace Simulator
