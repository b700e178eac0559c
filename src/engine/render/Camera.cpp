/*
 * Keeps the shown cameras in a list that OnShow and OnHide maintain, and derives from the last of
 * them the scale and offset that turn world units into screen pixels.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(Camera);

namespace {

struct Cameras : System {
    std::vector<Camera*> Live;
};

} // namespace

Camera* Camera::Main() {
    const auto& live = World::Get<Cameras>().Live;
    return live.empty() ? nullptr : live.back();
}

Affine Camera::WorldToScreen() {
    const Camera* camera = Main();
    const Vec2 center = camera ? camera->GetNode().DrawTransform().Origin : Vec2(0);
    const Vec2 half = Screen::Size() * 0.5f;
    // Half the screen shows OrthographicSize units, so at 1000 pixels high and a size of 5 a unit
    // is 500 / 5 = 100 pixels.
    const float pixelsPerUnit = half.y / (camera ? camera->OrthographicSize : DEFAULT_SIZE);
    return Affine::Of(half - center * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

Rect Camera::View() const {
    const Vec2 screen = Screen::Size();
    return Rect::Around(GetNode().Position(), screen * (2 * OrthographicSize / screen.y));
}

void Camera::Configure(const Markup& markup) {
    markup.Read("size", OrthographicSize);
    markup.Read("background", Background);
}

void Camera::OnShow() {
    World::Get<Cameras>().Live.push_back(this);
}

void Camera::OnHide() {
    std::erase(World::Get<Cameras>().Live, this);
}
