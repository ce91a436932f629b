#pragma once

#include "engine/widgets/Widget.h"

#include <QImage>

class QPdfDocument;

namespace Engine {

/// A PDF document. Nothing is read before the first Reload.
class DocumentWidget : public Engine::Widget {
    Q_OBJECT
    SCENE_TYPE
    Q_PROPERTY(int pageCount READ PageCount NOTIFY reloaded)

public:
    DocumentWidget();
    ~DocumentWidget() override;

    const QString& Path() const { return _path; }
    /// Takes effect at the next Reload.
    void SetPath(const QString& path) { _path = path; }

    /// A file that is missing or damaged has no pages.
    void Reload();
    int PageCount() const;
    /// In points; empty for a page that the document does not have.
    QSizeF PageSize(int page) const;
    /// Transparent where the page is blank.
    QImage RenderPage(int page, QSize size) const;

Q_SIGNALS:
    void reloaded();

private:
    QString _path;
    std::unique_ptr<QPdfDocument> _document;
};

} // namespace Engine
