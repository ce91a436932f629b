/*
 * Holds the PDF that the last Reload could open and answers page questions from it, or as an empty
 * document when there is none.
 */
#include "engine/widgets/DocumentWidget.h"

#include <QPdfDocument>

namespace Engine {

// Defined here because the unique_ptr needs the complete QPdfDocument.
DocumentWidget::DocumentWidget() = default;
DocumentWidget::~DocumentWidget() = default;

void DocumentWidget::Reload() {
    _document = std::make_unique<QPdfDocument>(nullptr);
    if (_document->load(_path) != QPdfDocument::Error::None)
        _document.reset();
    Q_EMIT reloaded();
}

int DocumentWidget::PageCount() const {
    return _document ? _document->pageCount() : 0;
}

QSizeF DocumentWidget::PageSize(int page) const {
    return page >= 0 && page < PageCount() ? _document->pagePointSize(page) : QSizeF();
}

QImage DocumentWidget::RenderPage(int page, QSize size) const {
    // The page size is also empty when no document is loaded, so this test covers the null pointer
    // too.
    return PageSize(page).isEmpty() || size.isEmpty() ? QImage() : _document->render(page, size);
}

} // namespace Engine
