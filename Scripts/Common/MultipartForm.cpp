#include "Scripts/Common/MultipartForm.h"

#include <QUuid>

namespace Quorvel::Common {
namespace {

/// Escaped as browsers do it, so that a name cannot end its header.
QByteArray Quoted(const QString& name) {
    return '"' + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

} // namespace

MultipartForm::MultipartForm() : _boundary(QUuid::createUuid().toByteArray(QUuid::Id128)) {}

void MultipartForm::AddFile(const QString& fieldName, const QString& fileName, const QByteArray& content) {
    _parts += "--" + _boundary + "\r\n";
    _parts += "Content-Disposition: form-data; name=" + Quoted(fieldName) + "; filename=" + Quoted(fileName) + "\r\n";
    _parts += "Content-Type: application/octet-stream\r\n\r\n";
    _parts.append(content).append("\r\n");
}

} // namespace Quorvel::Common
