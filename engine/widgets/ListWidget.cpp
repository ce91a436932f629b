/*
 * Lends cells to the rows in view and takes them back for reuse. A row without an index is free;
 * its cell is kept, so the pool grows only when no free one is left.
 */
#include "engine/widgets/ListWidget.h"

#include "engine/core/Error.h"

#include <QJSEngine>

#include <algorithm>

namespace Engine {

void ListWidget::Reload() {
    for (const Row& row : _rows) {
        // After the source has shrunk, a row past its end is left as it was until it is released.
        if (row.index && HasItem(*row.index))
            _source->SetCell(*row.cell, *row.index);
    }
    Change(_count, _source ? _source->GetItemCount() : 0, &ListWidget::countChanged);
}

Widget* ListWidget::acquireCell(int index) {
    if (!HasItem(index))
        return nullptr;

    auto row = std::ranges::find_if(_rows, [](const Row& candidate) { return !candidate.index; });
    if (row == _rows.end()) {
        row = _rows.insert(row, {.cell = _source->CreateCell()});
        // Without this the QML engine could delete a parentless object that an invokable returns.
        QJSEngine::setObjectOwnership(row->cell.get(), QJSEngine::CppOwnership);
    }
    row->index = index;
    Widget* cell = row->cell.get();
    RunLogged([&] { _source->SetCell(*cell, index); });
    return cell;
}

void ListWidget::releaseCell(Widget* cell) {
    for (Row& row : _rows) {
        if (row.cell.get() == cell)
            row.index.reset();
    }
}

} // namespace Engine
