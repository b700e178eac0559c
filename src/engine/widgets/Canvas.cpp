/*
 * Draws a tree of rectangles by recursion, passing transform and tint from parent to child.
 * Canvases put themselves on a shared list while they are shown; it is laid out in the Layout
 * phase, and Draw brings its own layout up to date once more before painting. The recursion leaves
 * out a nested canvas, which draws itself and gathers the tints above it on its own.
 */
#include "engine/widgets/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/scene/World.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerRouter.h"

REGISTER_COMPONENT(Canvas);

namespace {

// How far a badge or a glow may reach out of a list's row and still be drawn while the row itself is out of sight.
constexpr float OVERHANG = 100;

Color TintOf(RectTransform& rect) {
    Color tint;
    for (const Widget* widget : rect.GetParts().Widgets)
        if (widget->IsEnabled())
            tint = tint * widget->TreeTint();
    return tint;
}

void DrawTree(DrawList& list, RectTransform& rect, const Affine& transform, Color tint, bool isClipped) {
    const Rect own = rect.PlacedRect();
    // An empty rectangle is still walked, since its children may have a size of their own. Leaving
    // here drops the whole subtree, so a child further out than OVERHANG disappears with its row.
    if (isClipped && !own.IsEmpty() && !list.IsVisible(transform, {own.Min - OVERHANG, own.Max + OVERHANG}))
        return;
    tint = tint * TintOf(rect);
    // Tints only multiply on the way down, so nothing below a fully transparent node could show.
    if (tint.A <= 0)
        return;

    const auto& parts = rect.GetParts();
    for (const Graphic* graphic : parts.Graphics)
        if (graphic->IsEnabled())
            graphic->Draw(list, transform, own, tint);
    for (Renderer* renderer : parts.Renderers)
        if (renderer->IsEnabled())
            renderer->Draw(list);

    // Pushed after the node's own graphics, so that only the children are clipped. Nothing may
    // return between here and PopClip.
    if (rect.Clips)
        list.PushClip(transform, own);
    for (RectTransform* child : rect.Children()) {
        const Node& node = child->GetNode();
        const Affine local = Affine::Of(node.LocalPosition + node.DrawOffset, node.LocalRotation, node.LocalScale);
        if (!child->GetParts().OwnCanvas)
            DrawTree(list, *child, transform * local, tint, isClipped || rect.Clips);
    }
    if (rect.Clips)
        list.PopClip();
}

} // namespace

Vec2 Canvas::ScreenSize() {
    const Vec2 pixels = Screen::Size();
    // The height follows the screen's proportions within limits: 1080 by 2400 pixels give 2400
    // units, while a square screen would give 1080 and is raised to 1920.
    return {WIDTH, std::clamp(WIDTH * pixels.y / pixels.x, MIN_HEIGHT, MAX_HEIGHT)};
}

Affine Canvas::ToPixels() {
    const Vec2 pixels = Screen::Size();
    // The smaller scale lets the minimum plane fit both ways. At 1920 by 1080 pixels it is 0.5625,
    // so the plane is 607.5 pixels wide, centred, with room left at the sides.
    return Affine::Of(pixels / 2.f, 0, Vec2(std::min(pixels.x / WIDTH, pixels.y / MIN_HEIGHT)));
}

Affine Canvas::View() const {
    return IsWorldSpace ? Camera::WorldToScreen() : ToPixels();
}

void Canvas::Configure(const Markup& markup) {
    Renderer::Configure(markup);
    markup.Read("world", IsWorldSpace);
}

void Canvas::OnShow() {
    Renderer::OnShow();
    World::Get<Canvases>()._live.push_back(this);
    // Wherever there is a canvas, the pointer has to reach it.
    World::Get<PointerRouter>();
    RectTransform::Of(GetNode());
}

void Canvas::OnHide() {
    Renderer::OnHide();
    std::erase(World::Get<Canvases>()._live, this);
}

void Canvas::Draw(DrawList& list) {
    RectTransform& rect = RectTransform::Of(GetNode());
    rect.RebuildLayout();
    Color tint;
    // DrawTree starts at this node, so without this a nested canvas would stay opaque while a
    // group around it fades.
    for (RectTransform* outer = rect.ParentRect(); outer; outer = outer->ParentRect())
        tint = tint * TintOf(*outer);
    list.View = View();
    DrawTree(list, rect, GetNode().DrawTransform(), tint, false);
}

std::vector<Canvas*> Canvases::TopmostFirst() const {
    // Reversing first and sorting stably puts the canvas shown last ahead of others with the same
    // order: A(0), B(5), C(0) become B, C, A.
    std::vector<Canvas*> sorted(_live.rbegin(), _live.rend());
    std::stable_sort(sorted.begin(), sorted.end(), [](Canvas* a, Canvas* b) { return a->SortOrder > b->SortOrder; });
    return sorted;
}

void Canvases::Run(Phase phase) {
    // Counting by index keeps the loop valid if a canvas is shown, and so appended to the list,
    // while another is laid out.
    if (phase == Phase::Layout)
        for (size_t i = 0; i < _live.size(); ++i)
            RectTransform::Of(_live[i]->GetNode()).RebuildLayout();
}
