#pragma once

#include "tests/support/ScriptedApp.h"

#include <QColor>

namespace Testing {

/// A JPEG of one colour, of the size of the scanner's previews.
QByteArray PreviewJpeg(const QColor& color);

/// The reply to "/project/get_list" for these projects, of which the first is the newest.
QByteArray ProjectListReply(const QStringList& names);

/// The scripted app, with what it takes to work the album without a window.
class AlbumApp : public ScriptedApp {
public:
    Quorvel::UI::AlbumPanel& Panel() const { return *app.album.panel; }

    /// Opens the album, or refreshes it, on a scanner with these projects.
    void ListOnDevice(const QStringList& names);

    /// In the order shown.
    QStringList Listed() const;

    /// Brings a row into view, as the list view would.
    Quorvel::UI::AlbumCell& Row(int index) const;

    /// Taps the mark of a project's row, which then leaves the view again.
    void Mark(const QString& name) const;

    /// Writes a file of the data folder, and the folders above it.
    void WriteData(const QString& path, const QByteArray& content) const;
};

} // namespace Testing
