/*
 * Draws a line as a ribbon of four-cornered pieces, whose width, tint and place on the sprite
 * follow the share of the length covered so far. A trail reuses that drawing and only maintains
 * the points, newest first. Each point has its time at the same index, so both lists must change
 * together.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"

REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(TrailRenderer);

void LineRenderer::Configure(const Markup& markup) {
    Renderer::Configure(markup);
    Sprite::Read(markup, "sprite", _sprite);
    markup.Read("additive", _isAdditive);
    markup.Read("width", Width);
    markup.Read("color", StartColor);
    // Width and colour have to be read before this, as they are the defaults for the far end.
    EndWidth = markup.Get("endWidth", Width);
    EndColor = markup.Get("endColor", StartColor);
}

void LineRenderer::Draw(DrawList& list) {
    float length = 0;
    for (size_t i = 1; i < Points.size(); ++i)
        length += Distance(Points[i - 1], Points[i]);
    // Without any length the share below would divide by zero.
    if (length <= 0)
        return;

    DrawList::Corner lastRight{};
    DrawList::Corner lastLeft{};
    float travelled = 0;
    for (size_t i = 0; i < Points.size(); ++i) {
        const Vec2 before = Points[i == 0 ? 0 : i - 1];
        travelled += Distance(before, Points[i]);
        const float t = travelled / length;
        // An inner point takes its direction from both neighbours, so the pieces on either side
        // share one edge and leave no gap at the bend.
        const Vec2 along = Normalized(Points[std::min(i + 1, Points.size() - 1)] - before);
        const Vec2 side = Vec2(-along.y, along.x) * (Lerp(Width, EndWidth, t) / 2);
        const Color tint = Lerp(StartColor, EndColor, t);
        const DrawList::Corner right{Points[i] - side, {t, 0}, tint};
        const DrawList::Corner left{Points[i] + side, {t, 1}, tint};
        if (i > 0)
            list.Free(_sprite, {lastRight, right, left, lastLeft}, _isAdditive);
        lastRight = right;
        lastLeft = left;
    }
}

void TrailRenderer::Configure(const Markup& markup) {
    LineRenderer::Configure(markup);
    markup.Read("time", _seconds);
}

void TrailRenderer::OnHide() {
    LineRenderer::OnHide();
    Points.clear();
    _times.clear();
}

void TrailRenderer::OnLateFrame() {
    const Vec2 here = GetNode().DrawTransform().Origin;
    // A node at rest adds no points, so its tail catches up with it.
    if (Points.empty() || Points.front() != here) {
        Points.insert(Points.begin(), here);
        _times.insert(_times.begin(), Clock::Time());
    }
    while (!_times.empty() && Clock::Time() - _times.back() > _seconds)
        _times.pop_back();
    Points.resize(_times.size());
}
