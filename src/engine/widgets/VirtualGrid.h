#pragma once

#include "engine/widgets/LayoutGroup.h"

#include <functional>

class ScrollView;
class Template;

// A grid that is as tall as all of its items but has cells only for the rows in sight, and refills them as it scrolls.
// It may lie anywhere under a vertical ScrollView. Its children are its own; the active ones are in reading order.
// Attributes: those of Grid, and template: the key of a cell.
class VirtualGrid : public Grid {
public:
    // Must set everything that a cell shows, since the cell has shown other items before.
    using Filler = std::function<void(Node& cell, int index)>;

    // Replaces the items. The filler is kept, and called whenever an item comes into sight.
    void SetItems(int count, Filler fill);

    void Configure(const Markup& markup) override;
    void OnCreate() override;
    void OnLateFrame() override { ShowRowsInSight(); }

protected:
    int Count() const override { return _count; }
    int FirstIndex() const override { return _shown.First; }

private:
    struct Range {
        int First = 0;
        int End = 0;

        bool operator==(const Range&) const = default;
    };

    Range RangeInSight();
    void ShowRowsInSight();
    Node& TakeSpareCell();

    const Template* _cellTemplate = nullptr;
    Handle<ScrollView> _view;
    Filler _fill;
    int _count = 0;
    Range _shown;
    // One for each item of _shown, and those that are free.
    std::vector<Node*> _cells;
    std::vector<Node*> _spareCells;
};
