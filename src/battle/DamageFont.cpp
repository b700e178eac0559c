#include "battle/DamageFont.h"

#include "battle/CameraController.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/tween/Ease.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(DamageFont);

namespace {

struct Motion {
    float FontScale;
    float PopScale;
    float RestScale;
    float Rise;
};

constexpr Motion NORMAL{1, 1.3f, 1, 0.7f};
constexpr Motion CRITICAL{1.4f, 1.6f, 1.2f, 1.2f};
constexpr float SETTLE_TIME = 0.3f;
constexpr float MAX_DRIFT = 0.8f;
constexpr float LIFETIME = 0.55f;

constexpr Color HEAL_COLOR = Color::Hex(0x4eee6f);
constexpr Color CRITICAL_COLOR = Color::Hex(0xff3b3b);
constexpr Color OUTLINE_COLOR = Color::Hex(0x1d1530);

// The digits are laid out once at this size and scaled from there.
constexpr float EM = 36;
const Vec2 BOX(12 * EM, 2 * EM);

} // namespace

void DamageFont::SetInfo(float damage, float healAmount, bool isCritical) {
    const bool isHeal = healAmount > 0;
    _number = RoundToInt(isHeal ? healAmount : damage);
    _color = isHeal ? HEAL_COLOR : isCritical ? CRITICAL_COLOR : Colors::WHITE;
    _isCritical = isCritical;
    _age = 0;
    _drift = RandomStream(Clock::Frame() * 31 + _number).Range(-MAX_DRIFT, MAX_DRIFT);
    if (CameraController* camera = Managers::Game().CameraController; camera && isCritical)
        camera->Jolt();
}

void DamageFont::Configure(const Markup& markup) {
    Renderer::Configure(markup);
    markup.Read("size", _size);
}

void DamageFont::OnFrame() {
    _age += Clock::Delta();
    if (_age >= LIFETIME)
        Managers::Resource().Destroy(&GetNode());
}

// Hundreds of numbers can be in the air, so each is a function of its age rather than a sequence of tweens.
void DamageFont::Draw(DrawList& list) {
    const auto progress = [this](float start, float length, Ease ease) {
        return Eased(ease, Clamp01((_age - start) / length));
    };
    const Motion& motion = _isCritical ? CRITICAL : NORMAL;
    const float scale = Lerp(motion.PopScale * progress(0, 0.2f, Ease::OutBack), motion.RestScale,
                             progress(SETTLE_TIME, 0.2f, Ease::InOutQuad));
    const Vec2 position = GetNode().Position() + Vec2(_drift, motion.Rise) * progress(0, SETTLE_TIME, Ease::OutCubic);
    const Affine transform = Affine::Of(position, 0, Vec2(scale * motion.FontScale * _size / EM));
    if (scale <= 0 || !list.IsVisible(transform, Rect::Around(Vec2(0), Vec2(5 * EM, EM))))
        return;

    if (std::exchange(_laidOutNumber, _number) != _number)
        _layout.Set(std::to_string(_number), {.Size = EM, .Wrap = false, .Rich = false}, BOX);
    const float alpha = 1 - progress(SETTLE_TIME, LIFETIME - SETTLE_TIME, Ease::InSine);
    _layout.Draw(list, transform, -BOX / 2.f, {_color.WithAlpha(alpha), OUTLINE_COLOR, 0.11f});
}
