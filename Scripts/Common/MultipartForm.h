#pragma once

#include <QByteArray>
#include <QString>

namespace Quorvel::Common {

/// A request body of the type multipart/form-data (RFC 7578), with a random boundary.
class MultipartForm {
public:
    MultipartForm();

    void AddFile(const QString& fieldName, const QString& fileName, const QByteArray& content);

    bool IsEmpty() const { return _parts.isEmpty(); }
    QString ContentType() const { return "multipart/form-data; boundary=" + _boundary; }
    QByteArray Encode() const { return _parts + "--" + _boundary + "--\r\n"; }

private:
    QByteArray _boundary;
    QByteArray _parts;
};

} // namespace Quorvel::Common
