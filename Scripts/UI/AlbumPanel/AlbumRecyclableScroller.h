/*
 * Serves the list view as its data source: the view asks for the count, has rows made, and has
 * them filled by index from `projectInfos`. The album's list fills and sorts those records, and
 * has to call Reload for a change to show.
 */
#pragma once

#include "Scripts/UI/AlbumPanel/AlbumCell.h"
#include "engine/widgets/ListWidget.h"

namespace Quorvel::UI {

/// Feeds the album's list view from the records.
class AlbumRecyclableScroller : public Engine::ListDataSource {
public:
    explicit AlbumRecyclableScroller(Engine::ListWidget& view) : _view(view) { view.SetDataSource(this); }

    ProjectRefs projectInfos;

    /// Gives a new row its placeholders.
    std::function<void(AlbumCell&)> setUpCell;

    void Reload() { _view.Reload(); }

    int GetItemCount() const override { return static_cast<int>(projectInfos.size()); }

    std::unique_ptr<Engine::Widget> CreateCell() override {
        auto cell = std::make_unique<AlbumCell>();
        // Runs once for each row made, so a function set later does not reach rows that already
        // exist.
        if (setUpCell)
            setUpCell(*cell);
        return cell;
    }

    void SetCell(Engine::Widget& cell, int index) override {
        // The cast holds because CreateCell makes nothing but AlbumCell.
        static_cast<AlbumCell&>(cell).ConfigureCell(index, projectInfos.at(index));
    }

private:
    Engine::ListWidget& _view;
};

} // namespace Quorvel::UI
