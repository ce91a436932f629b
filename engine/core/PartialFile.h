#pragma once

#include <QTemporaryFile>

#include <functional>

namespace Engine {

/// A save or a download on its way to `path`: a hidden file beside it, readable by its owner alone, which goes with
/// this object unless it was committed.
class PartialFile {
public:
    explicit PartialFile(QString path);

    /// Whether a file of that name is one of these, which no listing should show.
    static bool IsPartial(const QString& fileName);

    /// Removes those that a killed process left in or below `folder`. For the start, before any is being written.
    static void RemoveAbandoned(const QString& folder);

    bool Append(const QByteArray& bytes);

    /// The first bytes written.
    const QByteArray& Head() const { return _head; }

    /// What `test` says of all that was written, read from its start.
    bool Holds(const std::function<bool(QIODevice& file)>& test);

    /// Puts the file in the place of `path`, in one step.
    bool Commit();

    /// Why Append or Commit failed.
    QString ErrorText() const;

private:
    QString _path;
    QTemporaryFile _file;
    QByteArray _head;
};

} // namespace Engine
