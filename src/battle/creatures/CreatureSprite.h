#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

struct CreatureLook;

// Draws a creature and makes it move: its two frames, its gait, its poses and the white of a hit. The motion is worked
// out from the clock while drawing, so a creature that is out of sight costs nothing.
// Attributes: size (the side of the picture), lift (how far its centre lies above the node), flash (how white a hit
// makes it; less for those that are hit all the time and must still be recognised).
class CreatureSprite : public Renderer {
public:
    NESTED_ENUM(Pose, Idle, Move, Attack, Charge, Dash, CharacterAttack);

    // Pictures face left.
    bool FlipX = false;
    Color Tint;
    // In degrees, about the picture's centre.
    float Tilt = 0;

    // Takes the picture of that name, and forgets the tint, the tilt and any flash.
    void SetLook(std::string_view spriteName);
    // The two attacks play once and give way to Idle; the other poses last. A pose that is showing goes on.
    void Play(Pose pose);
    // By the name of a Pose.
    void Play(std::string_view state);
    // Chooses between Move and Idle, but lets an attack finish first.
    void SetWalking(bool isWalking);
    // Grows out of the ground, for a creature that may be spawned in plain sight.
    void Arrive();
    // Turns white and flinches for so long.
    void Flash(float seconds);

    void Configure(const Markup& markup) override;
    void Draw(DrawList& list) override;

private:
    const CreatureLook* _look = nullptr;
    float _size = 2;
    float _lift = 0;
    Pose _pose = Pose::Move;
    double _poseStart = 0;
    // Where in its stride this one is, so that a crowd does not march in step.
    float _phase = 0;
    double _lookTime = 0;
    double _arrivalEnd = 0;
    double _flashEnd = 0;
    float _flashLength = 1;
    float _flashStrength = 1;
};
