/*
 * Turns a sprite name into two frames and a gait, and turns a number of seconds into the posture
 * that gait has at that moment. Of fills a cache held by the world on the first request for a name
 * and answers from it afterwards. Moving and Standing keep nothing between calls, so the same
 * seconds give the same posture.
 */
#include "battle/creatures/CreatureLook.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"

namespace {

struct Looks : System {
    Looks() {
        if (const auto* table = World::Get<AssetStore>().Get<TextAsset>("Gaits"))
            for (const std::string& error : Json::FromText(table->Text, Gaits))
                Log::Error("Gaits: {}", error);
    }

    StringMap<Gait> Gaits;
    StringMap<CreatureLook> ByName;
};

// Taller and thinner for a positive amount, so that the volume seems to stay.
Vec2 Stretch(float amount) {
    return {1 - amount, 1 + amount};
}

} // namespace

const CreatureLook& CreatureLook::Of(std::string_view spriteName) {
    Looks& looks = World::Get<Looks>();
    if (const auto known = looks.ByName.find(spriteName); known != looks.ByName.end())
        return known->second;
    const std::string name(spriteName);
    const Sprite* first = Sprite::Find(name);
    // A creature without a second picture shows the first in both places, so either frame can be
    // asked for.
    const Sprite* second = World::Get<AssetStore>().Get<Sprite>(name + "_2.sprite");
    return looks.ByName[name] = {{first, second ? second : first}, looks.Gaits[name]};
}

Posture CreatureLook::Moving(float seconds) const {
    // Takes full swings per second. The absolute value of a swing peaks twice, so wave(2.4f) in
    // Bob gives 4.8 bounces a second.
    const auto wave = [seconds](float perSecond) { return std::sin(seconds * perSecond * 2 * PI); };
    switch (Gait) {
    case Gait::Bob: {
        const float step = wave(2.4f);
        return {Stretch(0.05f * (std::abs(step) - 0.5f)), {0, 0.025f * std::abs(step)}, 2 + 3.5f * step, step < 0};
    }
    case Gait::Hop: {
        // Part of each hop is spent squashed on the ground.
        const float height = std::abs(wave(1.1f)) - 0.35f;
        // The height runs from -0.35 to 0.65. At the bottom the picture is about 12% wider and
        // flatter and does not rise; at the top it is 6.5% taller and lifted by 0.0845 of its
        // size.
        return {Stretch(height * (height < 0 ? 0.35f : 0.1f)), {0, 0.13f * std::max(height, 0.f)}, 0, height > 0.25f};
    }
    case Gait::Stomp: {
        const float step = wave(1.3f);
        return {Stretch(0.08f * (std::abs(step) - 0.6f)), {0, 0.02f * std::abs(step)}, 4.5f * step, step < 0};
    }
    case Gait::Flap: return {Stretch(0.04f * wave(3.5f)), {0, 0.03f * wave(3.5f)}, 3 * wave(0.9f), wave(3.5f) < 0};
    case Gait::Float:
        return {Stretch(0.025f * wave(1.6f)), {0, 0.02f + 0.035f * wave(0.8f)}, 2 + 3 * wave(0.55f), wave(1.6f) < 0};
    case Gait::Slither: return {Stretch(0.07f * wave(1.7f)), {0.025f * wave(1.7f), 0}, 0, wave(1.7f) < 0};
    }
    return {};
}

Posture CreatureLook::Standing(float seconds) const {
    // Fliers cannot rest, so they keep their gait at three quarters of its pace; the others only
    // breathe by 2%.
    if (Gait == Gait::Flap || Gait == Gait::Float)
        return Moving(seconds * 0.75f);
    return {Stretch(0.02f * std::sin(seconds * 4))};
}
