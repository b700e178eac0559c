/*
 * Splits the bar's work in two: OnFrame reads the player and advances the timers, and Draw turns
 * the stored results into shapes without touching the player. Without a player, or with no maximum
 * health, OnFrame leaves the fields alone, so the last state stays on screen.
 */
#include "battle/creatures/PlayerController.h"
#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "framework/Managers.h"
#include "state/GameManager.h"

namespace {

// The small bar under the player. It eases towards the player's health, changes colour as that runs low, and blinks
// while it falls. A thin line beneath it fills while the roll recovers. Attributes: size, sprite (a white pill).
class UI_HPBar : public Renderer {
public:
    void Configure(const Markup& markup) override {
        Renderer::Configure(markup);
        markup.Read("size", _size);
        Sprite::Read(markup, "sprite", _pill);
    }

    void OnFrame() override {
        const PlayerController* player = Managers::Game().Player;
        if (!player || player->MaxHp() <= 0)
            return;
        const float target = Clamp01(player->Hp() / player->MaxHp());
        // A blink starts only when none is running, so steady damage gives whole blinks in a row
        // instead of restarting the first one forever.
        _blinkLeft = target < _lastTarget && _blinkLeft <= 0 ? BLINK_TIME : _blinkLeft - Clock::Delta();
        _lastTarget = target;
        // A frame of 0.02 seconds closes a fifth of the gap. The clamp keeps frames longer than
        // 0.1 seconds from overshooting.
        _displayedRatio = Lerp(_displayedRatio, target, Clamp01(Clock::Delta() * 10));
        _rollReadiness = player->RollReadiness();
    }

    void Draw(DrawList& list) override {
        // The bar dims twice per blink, while 0.2 to 0.15 and 0.1 to 0.05 seconds are left.
        const bool isDimmed = _blinkLeft > 0 && std::fmod(_blinkLeft, BLINK_TIME / 2) > BLINK_TIME / 4;
        // The colour follows the eased ratio, so it changes together with the visible length.
        const uint32_t color = _displayedRatio >= 0.7f ? 0xa8e6a3 : _displayedRatio >= 0.3f ? 0xffe29a : 0xf6a6a6;
        DrawBar(list, Rect::Around(Vec2(0), _size), _displayedRatio, Color::Hex(color, isDimmed ? 0.4f : 1));
        if (_rollReadiness < 1)
            DrawBar(list, Rect::Around({0, -_size.y}, _size * Vec2(0.8f, 0.35f)), _rollReadiness, Colors::BLUE);
    }

private:
    static constexpr float BLINK_TIME = 0.2f;
    static constexpr float OUTLINE = 0.07f;

    void DrawBar(DrawList& list, const Rect& rect, float ratio, Color color) const {
        const Affine place = GetNode().DrawTransform();
        // The dark outline goes first, since the fill must lie on top of it.
        list.Sliced(_pill, place, {rect.Min - OUTLINE, rect.Max + OUTLINE}, {.Tint = Color::Hex(0x1d1530)});
        list.Partial(_pill, place, rect, {.Tint = color}, {{0, 0}, {ratio, 1}});
    }

    Vec2 _size{1};
    const Sprite* _pill = nullptr;
    float _displayedRatio = 1;
    float _lastTarget = 1;
    float _blinkLeft = 0;
    float _rollReadiness = 1;
};

} // namespace

REGISTER_COMPONENT(UI_HPBar);
