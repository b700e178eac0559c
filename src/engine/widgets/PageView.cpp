/*
 * Ties the position of a scroll view to a page index. Drags, the wheel and ScrollIntoView all end
 * in GoToPage, which clamps the index, aims _pagePosition at that page and raises the event. The
 * glide is left to ScrollView, which draws the position towards RestingPlace(), here
 * _pagePosition.
 */
#include "engine/widgets/PageView.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(PageView);

namespace {

// A drag this long or this fast turns the page even if it does not reach the next one.
constexpr float FLICK_DISTANCE = 120;
constexpr float FLICK_SPEED = 600;

} // namespace

std::span<RectTransform* const> PageView::Pages() const {
    return Content() ? Children().front()->LaidOutChildren() : std::span<RectTransform* const>();
}

void PageView::Aim() {
    // _page can be past the end once pages have gone, so the index is clamped before use.
    if (!Pages().empty())
        _pagePosition = PositionCentering(*Pages()[std::min(_page, PageCount() - 1)]);
}

void PageView::Arrange(const Rect& room) {
    // Asked before Aim() changes _pagePosition. A view at rest then jumps along with its page,
    // while a moving one glides on to the new place.
    const bool wasAtRest = !IsMoving();
    ScrollView::Arrange(room);
    if (Pages().empty())
        return;
    _first = PositionCentering(*Pages().front());
    // Replaces the limit that ScrollView found from the content's length. It must not be below
    // _first, as std::clamp needs ordered bounds.
    _last = std::max(PositionCentering(*Pages().back()), _first);
    Aim();
    if (wasAtRest)
        Move(_pagePosition);
}

void PageView::GoToPage(int page, bool animate) {
    GetRect().RebuildLayout();
    // Without pages the upper limit is -1, and the outer max turns that into 0.
    page = std::max(std::min(page, PageCount() - 1), 0);
    const bool hasChanged = std::exchange(_page, page) != page;
    _velocity = 0;
    Aim();
    if (!animate)
        Move(_pagePosition);
    if (hasChanged)
        OnPageChanged.Raise(page);
}

void PageView::ScrollIntoView(Node& node) {
    for (int page = 0; page < PageCount(); ++page)
        if (node.IsInside(Pages()[page]->GetNode()))
            return GoToPage(page, false);
}

void PageView::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    const auto distanceTo = [this](int page) { return std::abs(PositionCentering(*Pages()[page]) - Position()); };
    int nearest = 0;
    for (int page = 1; page < PageCount(); ++page)
        if (distanceTo(page) < distanceTo(nearest))
            nearest = page;

    // Page 1 rests at 800 and the drag ends at 930: page 1 is still the nearest, but 130 is over
    // FLICK_DISTANCE, so page 2 is next. GoToPage clamps a step past either end.
    const float moved = Position() - _pagePosition;
    if (nearest == _page && (std::abs(moved) > FLICK_DISTANCE || std::abs(_velocity) > FLICK_SPEED))
        nearest += moved > 0 ? 1 : -1;
    GoToPage(nearest);
}

bool PageView::OnWheel(float notches) {
    GoToPage(_page + (notches < 0 ? 1 : -1));
    return true;
}
