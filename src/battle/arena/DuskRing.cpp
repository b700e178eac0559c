/*
 * Paints the edge of the safe zone anew each frame, at the radius that the SaftyZoneController on
 * the same node reports, so that component must be present. Draw lays 160 segments around the
 * circle, each a strip of coloured bands from just inside the edge to far outside, and then sets
 * 20 lanterns on the line. Only the clock moves the picture; no animation state is kept.
 */
#include "battle/arena/SaftyZoneController.h"
#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"

namespace {

// Draws the safe zone on its node: a line of light with lanterns along it, and the dusk that laps at it from outside.
// Attributes: light, fringe, dusk (colours), lanternSprite, glowSprite.
class DuskRing : public Renderer {
public:
    void Configure(const Markup& markup) override {
        Renderer::Configure(markup);
        markup.Read("light", _light);
        markup.Read("fringe", _fringe);
        markup.Read("dusk", _dusk);
        Sprite::Read(markup, "lanternSprite", _lantern);
        Sprite::Read(markup, "glowSprite", _glow);
    }

    void Draw(DrawList& list) override {
        const float radius = GetNode().Get<SaftyZoneController>()->Radius();
        // Wrapping keeps the float precise in a long session. The jump is invisible because each
        // speed used with it (1.3, 0.8, 3 and 3 * 0.6) makes whole turns in 200 * PI, for instance
        // 1.3 * 100 = 130. A new speed must be a multiple of 0.01.
        const auto time = static_cast<float>(std::fmod(Clock::Time(), 200 * PI));
        for (int segment = 0; segment < SEGMENTS; ++segment)
            DrawSegment(list, radius, segment * 360.f / SEGMENTS, time);
        // Lanterns stand 18 degrees apart, and the phase step of 2.4 keeps neighbours from bobbing
        // in unison.
        for (int lantern = 0; lantern < LANTERNS; ++lantern)
            DrawLantern(list, Direction(lantern * 360.f / LANTERNS) * radius, time * 3 + lantern * 2.4f);
    }

private:
    static constexpr int SEGMENTS = 160;
    static constexpr int LANTERNS = 20;

    // A colour at a distance outwards from the edge, which heaves by `Swell`.
    struct Stop {
        float Distance;
        float Swell;
        Color Tint;
    };

    void DrawSegment(DrawList& list, float radius, float degrees, float time) const {
        // The order is from the inside out, as each neighbouring pair becomes one band. Only two
        // stops swell, so the bright line stays a true circle. Their ranges, 0.75 to 1.65 and 2.7
        // to 4.5, never cross each other or the stops beside them.
        const std::array<Stop, 10> stops{{
            {-3, 0, _light.WithAlpha(0)},
            {-0.9f, 0, _light.WithAlpha(0.1f)},
            {-0.16f, 0, _light.WithAlpha(0.4f)},
            {-0.1f, 0, _light},
            {0.1f, 0, _light},
            {0.16f, 0, _fringe},
            {1.2f, 0.45f, Lerp(_fringe, _dusk, 0.55f)},
            {3.6f, 0.9f, _dusk},
            {12, 0, _dusk},
            {160, 0, _dusk},
        }};
        const std::array angles{degrees, degrees + 360.f / SEGMENTS};
        const std::array rays{Direction(angles[0]), Direction(angles[1])};
        const auto swellAt = [time](float angle) {
            // 14 and 9 must be whole numbers, or the wave would not meet itself at 360 degrees.
            // The product stays within -1 and 1.
            return std::sin(angle * DEG_TO_RAD * 14 + time * 1.3f) * std::sin(angle * DEG_TO_RAD * 9 - time * 0.8f);
        };
        const std::array swells{swellAt(angles[0]), swellAt(angles[1])};
        const auto corner = [&](const Stop& stop, int side) {
            const float distance = radius + stop.Distance + stop.Swell * swells[side];
            return DrawList::Corner{rays[side] * distance, Vec2(0.5f), stop.Tint};
        };
        for (size_t i = 1; i < stops.size(); ++i) {
            // The corners go round the band: inner and outer on the first ray, then outer and
            // inner on the second.
            const std::array corners{corner(stops[i - 1], 0), corner(stops[i], 0), corner(stops[i], 1),
                                     corner(stops[i - 1], 1)};
            // Bands are tested one by one, since the outermost is 148 units long and often in view
            // when the others are not.
            Rect bounds{corners[0].Position, corners[0].Position};
            for (const auto& each : corners)
                bounds = {glm::min(bounds.Min, each.Position), glm::max(bounds.Max, each.Position)};
            if (list.IsVisible({}, bounds))
                list.Free(nullptr, corners, false);
        }
    }

    void DrawLantern(DrawList& list, Vec2 position, float phase) const {
        // The lantern floats between 0.33 and 0.57 above the line.
        const Affine place{.Origin = position + Vec2(0, 0.45f + 0.12f * std::sin(phase * 0.6f))};
        const Color glow = _light.WithAlpha(0.5f + 0.08f * std::sin(phase));
        // The glow goes first so that the lantern is drawn over it.
        list.Simple(_glow, place, Rect::Around(Vec2(0), Vec2(5)), {.Tint = glow, .Additive = true});
        list.Simple(_lantern, place, Rect::Around(Vec2(0), Vec2(1.7f)), {});
    }

    Color _light;
    Color _fringe;
    Color _dusk;
    const Sprite* _lantern = nullptr;
    const Sprite* _glow = nullptr;
};

} // namespace

REGISTER_COMPONENT(DuskRing);
