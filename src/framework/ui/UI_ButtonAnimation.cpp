/*
 * Turns the pointer events of its node into scale tweens: a press eases it to 0.85, a release back
 * to 1. A newer tween replaces the one that is running.
 */
#include "framework/ui/UI_ButtonAnimation.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/UI_EventHandler.h"

REGISTER_COMPONENT(UI_ButtonAnimation);

namespace {

constexpr float PRESSED_SCALE = 0.85f;
constexpr float SECONDS = 0.1f;

} // namespace

void UI_ButtonAnimation::OnCreate() {
    UI_EventHandler& handler = UI_EventHandler::Of(GetNode());
    handler.OnPointerDownHandler.Subscribe(this, [this](auto&) { ScaleTo(PRESSED_SCALE, Ease::InOutBack); });
    handler.OnPointerUpHandler.Subscribe(this, [this](auto&) { ScaleTo(1, Ease::InOutSine); });
}

// A button that is hidden under the finger never hears the release.
void UI_ButtonAnimation::OnHide() {
    // After a release _isShrunk is already false while the node is still growing, so a running
    // tween counts as well.
    if (_isShrunk || _tween.IsActive())
        GetNode().LocalScale = Vec2(1);
    _tween.Kill();
    _isShrunk = false;
}

void UI_ButtonAnimation::ScaleTo(float scale, Ease ease) {
    _isShrunk = scale < 1;
    _tween.Kill();
    _tween = Tween::Scale(GetNode(), Vec2(scale), SECONDS).SetEase(ease).SetUnscaled();
}
