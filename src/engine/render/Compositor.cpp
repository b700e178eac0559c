/*
 * Keeps the live renderers and, in the draw phase, has those in sight paint into one shared draw
 * list, back to front. Add and Remove maintain the live list, in which each renderer knows its own
 * index. Compose lets Sort rebuild the drawers from that list, then sets the view before each of
 * them draws.
 */
#include "engine/render/Compositor.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Prefetch.h"

namespace {

// Those that do not sort by height go behind those that do. Heights count in steps of 1/4096 of a unit.
uint64_t RankOf(const Renderer& renderer, float height) {
    const Node* parent = renderer.GetNode().Parent();
    if (renderer.SortByY == YSort::Parent && parent)
        height = parent->DrawTransform().Origin.y;
    // Taking away INT32_MIN makes signed values sort as unsigned ones: an order of -1 becomes
    // 2147483647, just below the 2147483648 of order 0.
    const int64_t order = int64_t{renderer.SortOrder} - INT32_MIN;
    // The factor is negative so that what stands higher goes further back: a height of 2 gives
    // -8192 and is drawn before a height of 0.
    const int64_t depth = renderer.SortByY == YSort::None ? 0 : int64_t{RoundToInt(height * -4096)} - INT32_MIN;
    return static_cast<uint64_t>(order) << 32 | static_cast<uint32_t>(depth);
}

bool IsInSight(const Affine& place, float extent, const Rect& view) {
    const Vec2 reach = (glm::abs(place.X) + glm::abs(place.Y)) * extent;
    return Rect{view.Min - reach, view.Max + reach}.Contains(place.Origin);
}

} // namespace

void Compositor::Add(Renderer& renderer) {
    renderer._liveIndex = _live.size();
    renderer._shownAt = ++_showCount;
    _live.push_back(&renderer);
    if (renderer.IsGroup())
        _groups.push_back(&renderer.GetNode());
}

void Compositor::Remove(Renderer& renderer) {
    const size_t index = renderer._liveIndex;
    // The index is stale once a renderer has been removed, and may by then name another one, so a
    // second removal does nothing.
    if (index >= _live.size() || _live[index] != &renderer)
        return;
    // Filling the gap with the last entry avoids shifting the rest, but it disturbs the order of
    // the list.
    _live[index] = _live.back();
    _live[index]->_liveIndex = index;
    _live.pop_back();
    if (renderer.IsGroup())
        _groups.erase(std::find(_groups.begin(), _groups.end(), &renderer.GetNode()));
}

void Compositor::Run(Phase phase) {
    if (phase == Phase::Draw && Present)
        Present(Compose());
}

const DrawList& Compositor::Compose() {
    ++_pictureNumber;
    Sort();
    _list.Reset(Screen::Size());
    _list.Background = Camera::Main() ? Camera::Main()->Background : Colors::BLACK;
    const Affine worldToScreen = Camera::WorldToScreen();
    for (size_t i = 0; i < _drawers.size(); ++i) {
        PrefetchAhead(_drawers, i);
        Renderer& drawer = *_drawers[i];
        _list.View = drawer.IsGroup() ? Affine{} : worldToScreen;
        Log::Guard("drawing", [&] { drawer.Draw(_list); });
    }
    return _list;
}

void Compositor::Sort() {
    const Affine toWorld = Camera::WorldToScreen().Inverse();
    const Rect view{toWorld.Point(Vec2(0)), toWorld.Point(Screen::Size())};
    _sorted.clear();
    for (size_t i = 0; i < _live.size(); ++i) {
        PrefetchAhead(_live, i);
        Renderer* renderer = _live[i];
        const Node& node = renderer->GetNode();
        const bool needsPlace = renderer->Extent > 0 || renderer->SortByY == YSort::Self;
        const Affine place = needsPlace ? node.DrawTransform() : Affine{};
        if (renderer->Extent > 0 && !IsInSight(place, renderer->Extent, view))
            continue;
        if (renderer->IsGroup() || !IsInGroup(node))
            _sorted.push_back({RankOf(*renderer, place.Origin.y), renderer->_shownAt, renderer});
    }
    std::sort(_sorted.begin(), _sorted.end(), [](const Entry& a, const Entry& b) {
        // Equal ranks fall back on the time of showing, since neither std::sort nor the live list
        // keeps that order.
        return a.Rank != b.Rank ? a.Rank < b.Rank : a.ShownAt < b.ShownAt;
    });
    _drawers.clear();
    for (const Entry& entry : _sorted)
        _drawers.push_back(entry.Drawer);
}

bool Compositor::IsInGroup(const Node& node) const {
    // The search starts at the node itself, so a plain renderer beside a group on one node is left
    // out too.
    for (const Node* above = &node; above; above = above->Parent())
        if (std::find(_groups.begin(), _groups.end(), above) != _groups.end())
            return true;
    return false;
}
