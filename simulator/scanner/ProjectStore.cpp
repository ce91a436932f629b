/*
 * Keeps projects on disk as folders under one root, with no list in memory, so each call asks the
 * file system afresh. Open has to make the root first, since Create makes just the one folder
 * below it. Names from outside reach the disk through Folder, which escapes them, and Names
 * decodes the folders it finds.
 */
#include "simulator/scanner/ProjectStore.h"

#include "simulator/scanner/Files.h"

#include <QRegularExpression>
#include <QUrl>

#include <stdexcept>

namespace Simulator {
namespace {

// IsPlainName refuses a leading dot, so Read cannot hand this file out.
constexpr auto CreationFile = "/.created";

// Percent-encodes what could lead out of the root: ../a becomes %2E.%2Fa. The percent sign is
// escaped too, so that Names can decode the result without ambiguity.
QString FolderName(const QString& name) {
    QString escaped;
    for (const QChar character : name) {
        const bool isSpecial =
            character < u' ' || QStringView(u"%/\\").contains(character) || (character == u'.' && escaped.isEmpty());
        escaped += isSpecial ? QString::asprintf("%%%02X", character.unicode()) : QString(character);
    }
    // An empty name would otherwise give the root itself, and Remove would delete the whole store.
    // No other name yields a lone percent sign, as that one becomes %25.
    return escaped.isEmpty() ? "%" : escaped;
}

} // namespace

bool ProjectStore::Open() {
    const bool isNew = !_root.exists();
    if (!_root.mkpath("."))
        throw std::runtime_error(QString("The folder %1 cannot be made.").arg(_root.path()).toStdString());
    return isNew;
}

bool ProjectStore::IsPlainName(const QString& name) {
    static const QRegularExpression Plain(R"(\A(?!\.)[^/\\\x00-\x1F]{1,80}\z)");
    return Plain.match(name).hasMatch();
}

QStringList ProjectStore::Names() const {
    QStringList names;
    // A fresh QDir, because one remembers its listing.
    for (const QString& folder : QDir(_root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        names += QUrl::fromPercentEncoding(folder.toUtf8());
    return names;
}

bool ProjectStore::Contains(const QString& name) const {
    return QFileInfo(Folder(name)).isDir();
}

QString ProjectStore::Folder(const QString& name) const {
    return _root.path() + '/' + FolderName(name);
}

qint64 ProjectStore::Size(const QString& name) const {
    qint64 size = 0;
    for (const QFileInfo& file : QDir(Folder(name)).entryInfoList(QDir::Files))
        size += file.size();
    return size;
}

// Gives 0 when the file holds no number.
qint64 ProjectStore::CreationTime(const QString& name) const {
    return ReadFile(Folder(name) + CreationFile).value_or("0").toLongLong();
}

std::optional<QByteArray> ProjectStore::Read(const QString& name, const QString& file) const {
    return IsPlainName(file) ? ReadFile(Folder(name) + '/' + file) : std::nullopt;
}

Outcome ProjectStore::Create(const QString& name, qint64 creationTime) {
    if (Contains(name))
        return Refusals::NameTaken;
    // Makes one level only, and the name is not checked here beyond its escaping.
    if (!_root.mkdir(Folder(name)))
        return Refusals::Failed;
    WriteFile(Folder(name) + CreationFile, QByteArray::number(creationTime));
    return std::nullopt;
}

// Renaming a project to its own name gives NameTaken.
Outcome ProjectStore::Rename(const QString& name, const QString& newName) {
    if (!IsPlainName(newName))
        return Refusals::BadParameter;
    if (!Contains(name))
        return Refusals::Missing;
    if (Contains(newName))
        return Refusals::NameTaken;
    return _root.rename(Folder(name), Folder(newName)) ? Outcome() : Refusals::Failed;
}

Outcome ProjectStore::Remove(const QString& name) {
    if (!Contains(name))
        return Refusals::Missing;
    return QDir(Folder(name)).removeRecursively() ? Outcome() : Refusals::Failed;
}

} // namespace Simulator
