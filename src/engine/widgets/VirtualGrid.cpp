/*
 * Keeps cell nodes only for the items near the visible window and recycles them as the window
 * moves. ShowRowsInSight compares the wanted range with the one shown, keeps the cells in both,
 * frees the others and fills those newly taken. _cells and _shown must change together, since the
 * cell at position i belongs to item _shown.First + i.
 */
#include "engine/widgets/VirtualGrid.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/widgets/ScrollView.h"

REGISTER_COMPONENT(VirtualGrid);

namespace {

// Marks and glows may stick out of a cell by this much.
constexpr float SPARE_REACH = 32;

} // namespace

void VirtualGrid::Configure(const Markup& markup) {
    Grid::Configure(markup);
    const auto key = markup.Get<std::string>("template", "");
    _cellTemplate = World::Get<AssetStore>().Get<Template>(key);
    if (!_cellTemplate)
        markup.Fail("there is no template \"" + key + "\" for the cells");
}

void VirtualGrid::OnCreate() {
    _view = GetNode().GetInParents<ScrollView>();
    if (_view)
        _view->OnScrolled.Subscribe(this, &VirtualGrid::ShowRowsInSight);
}

void VirtualGrid::SetItems(int count, Filler fill) {
    _count = count;
    _fill = std::move(fill);
    // Emptying the range and freeing all cells makes every item in sight be filled anew, even if
    // the range comes out the same.
    _shown = {};
    for (Node* cell : std::exchange(_cells, {})) {
        cell->SetActive(false);
        _spareCells.push_back(cell);
    }
    GetRect().MarkDirty();
    ShowRowsInSight();
}

VirtualGrid::Range VirtualGrid::RangeInSight() {
    if (!_view)
        return {0, _count};
    const Rect room = Padding.Shrink(GetRect().LocalRect());
    // Local positions only, so that it holds while the screen is being scaled into view.
    float top = room.Max.y;
    // Adds up the offsets from the grid to just below the view, so that the top edge can be
    // compared with the view's window.
    for (const Node* node = &GetNode(); node != &_view->GetNode(); node = node->Parent())
        top += node->LocalPosition.y;

    const Rect window = _view->GetRect().PlacedRect();
    const float pitch = CellSize.y + Spacing.y;
    const int columns = ColumnsIn(room.Size().x);
    const auto rowStart = [&](float row) { return std::clamp(static_cast<int>(row) * columns, 0, _count); };
    // With y pointing up, a top of 1000, a window from 0 to 600, a pitch of 110 and 4 columns, the
    // rows are floor(368 / 110) = 3 up to ceil(1032 / 110) = 10, so items 12 to 39 get cells.
    return {rowStart(std::floor((top - window.Max.y - SPARE_REACH) / pitch)),
            rowStart(std::ceil((top - window.Min.y + SPARE_REACH) / pitch))};
}

void VirtualGrid::ShowRowsInSight() {
    if (!IsLive())
        return;
    const Range wanted = RangeInSight();
    if (wanted == _shown)
        return;

    std::vector<Node*> cells(wanted.End - wanted.First);
    // Cells that drop out are freed before any are taken, so a scroll by one row can reuse them at
    // once.
    for (int index = _shown.First; index < _shown.End; ++index) {
        Node* cell = _cells[index - _shown.First];
        if (index >= wanted.First && index < wanted.End) {
            cells[index - wanted.First] = cell;
        } else {
            cell->SetActive(false);
            _spareCells.push_back(cell);
        }
    }
    for (int index = wanted.First; index < wanted.End; ++index) {
        Node*& cell = cells[index - wanted.First];
        if (!cell) {
            cell = &TakeSpareCell();
            // Only cells new to their item are filled; the ones that stay in sight keep their
            // content.
            _fill(*cell, index);
        }
        // Moving each cell to the end in turn leaves the active children in item order, behind the
        // spare ones.
        cell->SetAsLastSibling();
    }
    _cells = std::move(cells);
    _shown = wanted;
    GetRect().MarkDirty();
}

Node& VirtualGrid::TakeSpareCell() {
    if (_spareCells.empty())
        return *_cellTemplate->Instantiate(&GetNode());
    Node& cell = *_spareCells.back();
    _spareCells.pop_back();
    cell.SetActive(true);
    return cell;
}
