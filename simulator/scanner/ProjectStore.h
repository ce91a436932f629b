#pragma once

#include "simulator/scanner/Refusal.h"

#include <QDir>

namespace Simulator {

/// The scanner's projects, a folder each. A name is escaped to make the folder's, so that none leads out of the store.
class ProjectStore {
public:
    explicit ProjectStore(const QString& root) : _root(QDir(root).absolutePath()) {}

    /// Makes the folder and tells whether it is new. Throws `std::runtime_error` when it cannot be made.
    bool Open();

    /// Whether the scanner takes `name` for a project or a file: one path component, neither hidden nor too long.
    static bool IsPlainName(const QString& name);

    QStringList Names() const;
    bool Contains(const QString& name) const;
    QString Folder(const QString& name) const;
    qint64 Size(const QString& name) const;
    /// In seconds since 1970.
    qint64 CreationTime(const QString& name) const;
    std::optional<QByteArray> Read(const QString& name, const QString& file) const;

    Outcome Create(const QString& name, qint64 creationTime);
    Outcome Rename(const QString& name, const QString& newName);
    Outcome Remove(const QString& name);

private:
    QDir _root;
};

} // namespace Simulator
