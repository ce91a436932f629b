/*
 * Links a list to a vector of records: the list asks for counts and cells, and each cell
 * configures itself from its record.
 */
#pragma once

#include "engine/widgets/ListWidget.h"

#include <concepts>

namespace Engine {

/// Feeds a list from a vector of records that the deriving class holds, through Cell::ConfigureCell(record).
template <std::derived_from<Widget> Cell, typename Record>
class RecyclableScroller : public ListDataSource {
public:
    // Both pointers are borrowed, so the list and the records must outlive their use here, and
    // this object the list's use of it.
    RecyclableScroller(ListWidget& list, const std::vector<Record>* records) : _list(list), _records(records) {
        _list.SetDataSource(this);
    }

    // The list holds the address of this object, which a copy would not take over.
    RecyclableScroller(const RecyclableScroller&) = delete;
    RecyclableScroller& operator=(const RecyclableScroller&) = delete;

    void Reload() { _list.Reload(); }

    int GetItemCount() const override { return static_cast<int>(_records->size()); }
    std::unique_ptr<Widget> CreateCell() override { return std::make_unique<Cell>(); }
    // The cast relies on being given cells from CreateCell.
    void SetCell(Widget& cell, int index) override { static_cast<Cell&>(cell).ConfigureCell(_records->at(index)); }

private:
    ListWidget& _list;
    const std::vector<Record>* _records;
};

} // namespace Engine
