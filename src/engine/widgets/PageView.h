#pragma once

#include "engine/widgets/ScrollView.h"

// A horizontal scroll view that comes to rest with one child of its content, a page, in the middle.
class PageView : public ScrollView {
public:
    PageView() { _axis = AXIS_X; }

    // Raised with the index of the page that it now shows or is heading for.
    Event<int> OnPageChanged;

    int PageCount() const { return static_cast<int>(Pages().size()); }
    int CurrentPage() const { return _page; }
    // The index is clamped to the pages that there are.
    void GoToPage(int page, bool animate = true);
    void NextPage() { GoToPage(_page + 1); }
    void PreviousPage() { GoToPage(_page - 1); }

    void ScrollIntoView(Node& node) override;
    void Arrange(const Rect& room) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

private:
    std::span<RectTransform* const> Pages() const;
    float RestingPlace() const override { return _pagePosition; }
    void Aim();

    int _page = 0;
    float _pagePosition = 0;
};
