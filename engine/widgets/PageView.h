#pragma once

#include "engine/widgets/DocumentWidget.h"

#include <QPointer>
#include <QQuickPaintedItem>

namespace Engine {

/// Draws one page of a document, sharp at any width. Its implicit height keeps the page's proportions.
class PageView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::DocumentWidget* document READ Document WRITE SetDocument NOTIFY documentChanged)
    Q_PROPERTY(int page MEMBER _page NOTIFY pageChanged)

public:
    explicit PageView(QQuickItem* parent = nullptr);

    DocumentWidget* Document() const { return _document; }
    void SetDocument(DocumentWidget* document);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void documentChanged();
    void pageChanged();

private:
    void Refresh();

    QPointer<DocumentWidget> _document;
    int _page = 0;
};

} // namespace Engine
