#include "engine/render/Compositor.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

#include <limits>

namespace {

// Those that do not sort by height go behind those that do.
float DepthOf(const Renderer& renderer) {
    if (renderer.SortByY == YSort::None)
        return std::numeric_limits<float>::lowest();
    const Node& node = renderer.GetNode();
    const Node& anchor = renderer.SortByY == YSort::Parent && node.Parent() ? *node.Parent() : node;
    const float y = anchor.DrawTransform().Origin.y;
    return std::isnan(y) ? 0 : -y;
}

} // namespace

void Compositor::Add(Renderer& renderer) {
    renderer._liveIndex = _live.size();
    renderer._shownAt = ++_showCount;
    _live.push_back(&renderer);
}

void Compositor::Remove(Renderer& renderer) {
    const size_t index = renderer._liveIndex;
    if (index >= _live.size() || _live[index] != &renderer)
        return;
    _live[index] = _live.back();
    _live[index]->_liveIndex = index;
    _live.pop_back();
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
    for (const Entry& entry : _sorted) {
        _list.View = entry.Drawer->IsGroup() ? Affine{} : worldToScreen;
        Log::Guard("drawing", [&] { entry.Drawer->Draw(_list); });
    }
    return _list;
}

void Compositor::Sort() {
    _groups.clear();
    for (const Renderer* renderer : _live)
        if (renderer->IsGroup())
            _groups.push_back(&renderer->GetNode());

    _sorted.clear();
    for (Renderer* renderer : _live)
        if (renderer->IsGroup() || !IsInGroup(renderer->GetNode()))
            _sorted.push_back({renderer->SortOrder, DepthOf(*renderer), renderer->_shownAt, renderer});
    std::sort(_sorted.begin(), _sorted.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.Order, a.Depth, a.ShownAt) < std::tie(b.Order, b.Depth, b.ShownAt);
    });
}

bool Compositor::IsInGroup(const Node& node) const {
    for (const Node* above = &node; above; above = above->Parent())
        if (std::find(_groups.begin(), _groups.end(), above) != _groups.end())
            return true;
    return false;
}
