/*
 * Works out a creature's picture afresh at each draw from noted moments, instead of advancing an
 * animation. Play, Arrive and Flash only record when something began or ends; Draw turns those
 * times into ages, gets the bend from PostureOf, multiplies in the flinch and the growth of an
 * arrival, and adds one sprite to the list. Until SetLook has been called nothing is drawn.
 */
#include "battle/creatures/CreatureSprite.h"

#include "battle/creatures/CreatureLook.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/tween/Ease.h"

REGISTER_COMPONENT(CreatureSprite);

namespace {

using Pose = CreatureSprite::Pose;

// How far the feet are below the picture's centre, as a share of its size.
constexpr float FEET = 0.4f;
constexpr float ARRIVAL_TIME = 0.3f;

// Zero for a pose that lasts.
float LengthOf(Pose pose) {
    return pose == Pose::Attack ? 0.6f : pose == Pose::CharacterAttack ? 0.3f : 0;
}

// Rears up, slams down and recovers, as `t` goes from 0 to 1.
Posture Attacking(float t) {
    // The three parts follow each other: the stretch climbs to 0.13 at t = 0.4, drops to -0.18 at
    // 0.55 and returns to 0 at 1. The lean goes with it, from about -7 to about 10 degrees.
    // OutBack passes 1 before it settles, so the recovery briefly stretches the other way.
    const float rear = Eased(Ease::OutQuad, Clamp01(t / 0.4f));
    const float slam = Eased(Ease::InQuad, Clamp01((t - 0.4f) / 0.15f));
    const float recovery = Eased(Ease::OutBack, Clamp01((t - 0.55f) / 0.45f));
    const float stretch = Lerp(0.13f * rear, -0.18f, slam) * (1 - recovery);
    return {{1 - stretch, 1 + stretch}, {0, 0.4f * std::max(stretch, 0.f)}, -55 * stretch, t < 0.55f};
}

Posture PostureOf(const CreatureLook& look, Pose pose, float age, float stride) {
    switch (pose) {
    case Pose::Move: return look.Moving(stride);
    case Pose::Attack:
    case Pose::CharacterAttack:
        // An attack that has run out stays in _pose and is shown as standing until another pose is
        // played.
        if (age < LengthOf(pose))
            return Attacking(age / LengthOf(pose));
        break;
    case Pose::Charge: {
        const float crouch = Clamp01(age * 3);
        return {{1 + 0.09f * crouch, 1 - 0.11f * crouch}, {0.012f * std::sin(age * 70), 0}, -4 * crouch, true};
    }
    case Pose::Dash: {
        Posture posture = look.Moving(stride * 2.5f);
        posture.Scale *= Vec2(1.1f, 0.93f);
        posture.Lean += 11;
        return posture;
    }
    case Pose::Idle: break;
    }
    return look.Standing(stride);
}

} // namespace

void CreatureSprite::SetLook(std::string_view spriteName) {
    _look = &CreatureLook::Of(spriteName);
    Tint = Colors::WHITE;
    Tilt = 0;
    _flashEnd = 0;
    _lookTime = Clock::Time();
    const Vec2 position = GetNode().Position();
    // Gives a head start of 0 to 10 seconds from where the node is at this call: at (2, 1) it is
    // 17.7 modulo 10, or 7.7.
    _phase = std::fmod(std::abs(position.x * 7.3f + position.y * 3.1f), 10.f);
}

void CreatureSprite::Play(Pose pose) {
    // Asking again for a lasting pose keeps its start, so a repeated Charge does not crouch anew;
    // asking again for an attack restarts it.
    if (pose != _pose || LengthOf(pose) > 0)
        _poseStart = Clock::Time();
    _pose = pose;
}

void CreatureSprite::Play(std::string_view state) {
    if (const auto pose = ParseEnum<Pose>(state))
        Play(*pose);
    else
        Log::Error("A creature has no pose named \"{}\"", state);
}

void CreatureSprite::SetWalking(bool isWalking) {
    // A lasting pose has length 0, so it is replaced at once, Charge and Dash included. An Attack
    // begun at 10 s holds until 10.6 s.
    if (Clock::Time() >= _poseStart + LengthOf(_pose))
        Play(isWalking ? Pose::Move : Pose::Idle);
}

void CreatureSprite::Arrive() {
    _arrivalEnd = Clock::Time() + ARRIVAL_TIME;
}

void CreatureSprite::Flash(float seconds) {
    _flashEnd = Clock::Time() + seconds;
    _flashLength = seconds;
}

void CreatureSprite::Configure(const Markup& markup) {
    Renderer::Configure(markup);
    markup.Read("size", _size);
    markup.Read("lift", _lift);
    markup.Read("flash", _flashStrength);
    Extent = _size * 0.6f + _lift;
}

void CreatureSprite::Draw(DrawList& list) {
    const Affine node = GetNode().DrawTransform();
    if (!_look)
        return;
    const auto age = static_cast<float>(Clock::Time() - _poseStart);
    Posture posture = PostureOf(*_look, _pose, age, static_cast<float>(Clock::Time() - _lookTime) + _phase);
    const float flash = Clamp01(static_cast<float>(_flashEnd - Clock::Time()) / _flashLength);
    // Dividing by the size in the world keeps the flinch about equally large for all: up to size 2
    // the picture starts 15% wider and 12% lower, at size 6 only 5% and 4%.
    if (flash > 0)
        posture.Scale *= Vec2(1) + Vec2(0.3f, -0.24f) * (flash / std::max(_size * Length(node.X), 2.f));
    if (const auto left = static_cast<float>(_arrivalEnd - Clock::Time()); left > 0)
        posture.Scale *= Eased(Ease::OutBack, Clamp01(1 - left / ARRIVAL_TIME));

    const Affine whole = Affine::Of({0, _lift}, Tilt, Vec2(FlipX ? -_size : _size, _size));
    // Puts the origin at the feet, so scale and lean leave them in place. The rectangle below is
    // raised by the same FEET, which centres an unbent picture again; flip and tilt in `whole`
    // therefore act about the centre.
    const Affine bent = Affine::Of(posture.Shift - Vec2(0, FEET), posture.Lean, posture.Scale);
    // Fades from the full strength to 0.6 of it and then ends at once, so the white stays plain to
    // see for the whole flash.
    const float whiteness = flash <= 0 ? 0 : _flashStrength * (0.6f + 0.4f * flash);
    list.Simple(_look->Frames[posture.SecondFrame], node * whole * bent, Rect::Around({0, FEET}, Vec2(1)),
                {.Tint = Tint, .Flash = whiteness});
}
