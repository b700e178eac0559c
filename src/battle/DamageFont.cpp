/*
 * Shows one damage or healing number. SetInfo must come after each spawn, because it sets the
 * value and look and restarts the age. OnFrame then only adds to the age and returns the node when
 * its time is up, while Draw works out scale, height and fade from that age alone.
 */
#include "battle/DamageFont.h"

#include "battle/CameraController.h"
#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/tween/Ease.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"
#include "state/GameManager.h"

#include <fmt/format.h>

REGISTER_COMPONENT(DamageFont);

namespace {

// How a number moves: the scales are factors on the digit's size, first at the peak of the pop and
// then at rest, and the rise is in world units.
struct Motion {
    float FontScale;
    float PopScale;
    float RestScale;
    float Rise;
};

constexpr Motion NORMAL{1, 1.3f, 1, 0.7f};
constexpr Motion CRITICAL{1.4f, 1.6f, 1.2f, 1.2f};
constexpr float SETTLE_TIME = 0.3f;
constexpr float LIFETIME = 0.55f;

constexpr Color HEAL_COLOR = Color::Hex(0x4eee6f);
constexpr Color CRITICAL_COLOR = Color::Hex(0xff3b3b);

// As shares of a digit's height. Neighbours share their outline.
constexpr float DIGIT_WIDTH = 0.75f;
// Less than the width, so neighbouring digits overlap by 0.16 of their height.
constexpr float DIGIT_ADVANCE = 0.59f;

} // namespace

void DamageFont::SetInfo(float damage, float healAmount, bool isCritical) {
    // Healing wins over damage when both are given. A critical heal is green, yet keeps the
    // critical motion and the jolt.
    const bool isHeal = healAmount > 0;
    _number = RoundToInt(isHeal ? healAmount : damage);
    _color = isHeal ? HEAL_COLOR : isCritical ? CRITICAL_COLOR : Colors::WHITE;
    _isCritical = isCritical;
    // A pooled number comes back with its old age, and without this it would vanish on its first
    // frame.
    _age = 0;
    if (CameraController* camera = Managers::Game().CameraController; camera && isCritical)
        camera->Jolt();
}

void DamageFont::Configure(const Markup& markup) {
    Renderer::Configure(markup);
    markup.Read("size", _size);
    const auto stem = markup.Require<std::string>("digits");
    for (size_t digit = 0; digit < _digits.size(); ++digit)
        _digits[digit] = Sprite::Find(stem + std::to_string(digit));
    Extent = 5 * _size;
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
    // A normal number swells to 1.3 within 0.2 seconds, going a little beyond on the way, and
    // shrinks to 1 between 0.3 and 0.5.
    const float scale = Lerp(motion.PopScale * progress(0, 0.2f, Ease::OutBack), motion.RestScale,
                             progress(SETTLE_TIME, 0.2f, Ease::InOutQuad));
    const Vec2 position = GetNode().Position() + Vec2(0, motion.Rise) * progress(0, SETTLE_TIME, Ease::OutCubic);
    const Affine place{.Origin = position};
    const float height = scale * motion.FontScale * _size;
    const Paint paint{_color.WithAlpha(1 - progress(SETTLE_TIME, LIFETIME - SETTLE_TIME, Ease::InSine))};

    const fmt::format_int text(_number);
    // The centre of the first digit, so that the row is centred: three digits of height 1 stand at
    // -0.59, 0 and 0.59.
    float x = -0.5f * DIGIT_ADVANCE * height * static_cast<float>(text.size() - 1);
    for (const char digit : std::string_view(text.data(), text.size())) {
        // The number must not be negative, as a minus sign has no sprite and the lookup would
        // throw.
        list.Simple(_digits.at(digit - '0'), place, Rect::Around({x, 0}, Vec2(DIGIT_WIDTH, 1) * height), paint);
        x += DIGIT_ADVANCE * height;
    }
}
