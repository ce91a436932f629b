/*
 * Shows a page by asking the document for an image at each paint. A change of document, page or
 * width, or a reload, leads to Refresh, which sets the height and schedules the paint.
 */
#include "engine/widgets/PageView.h"

#include <QPainter>
#include <QQuickWindow>

namespace Engine {

PageView::PageView(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &PageView::documentChanged, this, &PageView::Refresh);
    connect(this, &PageView::pageChanged, this, &PageView::Refresh);
    connect(this, &QQuickItem::widthChanged, this, &PageView::Refresh);
}

void PageView::SetDocument(DocumentWidget* document) {
    if (document == _document)
        return;
    // Otherwise reloads of the former document would still refresh this view.
    if (_document)
        _document->disconnect(this);
    _document = document;
    if (_document)
        connect(_document, &DocumentWidget::reloaded, this, &PageView::Refresh);
    Q_EMIT documentChanged();
}

void PageView::Refresh() {
    const QSizeF points = _document ? _document->PageSize(_page) : QSizeF();
    // A page of 300 by 400 points in a width of 600 gets a height of 800. The test for empty
    // avoids dividing by 0.
    setImplicitHeight(points.isEmpty() ? 0 : std::round(width() * points.height() / points.width()));
    update();
}

void PageView::paint(QPainter* painter) {
    if (_document) {
        // Renders in device pixels, so that a scaled display does not blur the page.
        const QSize pixels = (size() * window()->effectiveDevicePixelRatio()).toSize();
        painter->drawImage(boundingRect(), _document->RenderPage(_page, pixels));
    }
}

} // namespace Engine
