#pragma once

#include "engine/widgets/Widget.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class ListDataSource {
public:
    virtual ~ListDataSource() = default;

    virtual int GetItemCount() const = 0;
    virtual std::unique_ptr<Widget> CreateCell() = 0;

    /// Fills a cell that CreateCell made, and that may have shown another item before.
    virtual void SetCell(Widget& cell, int index) = 0;
};

/// A recycling list: only the rows in view have a cell.
class ListWidget : public Engine::Widget {
    Q_OBJECT
    SCENE_TYPE
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    void SetDataSource(ListDataSource* source) { _source = source; }

    /// The number of items at the last reload.
    int Count() const { return _count; }

    /// Counts the items again and refills the rows in view.
    void Reload();

    /// A row comes into view: the cell that shows item `index`, or none when there is no such item.
    Q_INVOKABLE Engine::Widget* acquireCell(int index);

    /// The row left the view, and its cell may serve another.
    Q_INVOKABLE void releaseCell(Engine::Widget* cell);

    template <typename Cell>
    Cell& AcquireCell(int index) {
        return dynamic_cast<Cell&>(*acquireCell(index));
    }

Q_SIGNALS:
    void countChanged();

private:
    struct Row {
        std::unique_ptr<Widget> cell;
        std::optional<int> index;
    };

    bool HasItem(int index) const { return _source && index >= 0 && index < _source->GetItemCount(); }

    ListDataSource* _source = nullptr;
    int _count = 0;
    std::vector<Row> _rows;
};

} // namespace Engine
