#pragma once

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

class Sprite;

// What an effect emits and how that behaves. Each member is an attribute of the same name with a small first letter.
// A range is "min max", or one number. Lengths are world units, or canvas units under a canvas; angles are degrees.
struct ParticleSettings {
    NESTED_ENUM(Shapes, Point, Circle, Ring, Box);
    // World particles stay where they were emitted when the node moves on.
    NESTED_ENUM(Spaces, Local, World);

    // The attribute is `sprite`.
    const Sprite* Picture = nullptr;
    bool Additive = false;
    Spaces Space = Spaces::Local;
    // Runs on real time, as anything on a screen that pauses the game must.
    bool Unscaled = false;
    // Plays whenever the node is shown.
    bool AutoPlay = true;

    // How long one round emits, and the wait before the first.
    float Duration = 1;
    float Delay = 0;
    bool Loop = false;
    // Starts as if it had been playing for a lifetime already.
    bool Prewarm = false;
    // So many at the start of each round, and so many a second during it.
    int Burst = 0;
    float Rate = 0;
    int Max = 500;

    // Where particles appear: within or on the ellipse, or within the box, that is `Area` across.
    Shapes Shape = Shapes::Point;
    Vec2 Area{1};
    // They fly within a fan of `Spread` about `Direction`. From a circle or a ring, a full fan is straight outwards.
    float Direction = 90;
    float Spread = 360;

    // Ranges. Size is the width; the height keeps the sprite's proportions, and both are multiplied by Stretch.
    Vec2 Life{1};
    Vec2 Speed{0};
    Vec2 Size{1};
    Vec2 Angle{0};
    Vec2 Spin{0};
    Vec2 Stretch{1};
    // Takes the place of the sprite's.
    std::optional<Vec2> Pivot;
    // Turns each particle's x axis along its flight.
    bool Align = false;
    // Downward acceleration, and the rate at which speed dies away.
    float Gravity = 0;
    float Drag = 0;

    // Each particle takes one of these. The attribute is `color`.
    std::vector<Color> Palette{Colors::WHITE};
    // Factors at even steps from birth to death, such as "0 1 1 0".
    std::vector<float> SizeOverLife{1};
    std::vector<float> AlphaOverLife{1};
    std::vector<Color> ColorOverLife{Colors::WHITE};

    void Read(const Markup& markup);
};

// An effect made of short-lived sprites, in the world or under a canvas. Hiding the node clears it. Nothing is
// emitted before the end of the frame, so a caller may play first and set sizes afterwards.
//     <ParticleSystem sprite="Fx_Spark" burst="12" life="0.3 0.5" speed="4 8" sizeOverLife="1 0" additive="true"/>
class ParticleSystem : public Renderer {
public:
    ParticleSettings Settings;

    // These three also reach the effects under this node. Play begins again from the start; after Stop, the
    // particles that are out live on.
    void Play();
    void Stop();
    void Clear();
    // So many more particles at once, from the node or from a place in the world. With the second, one effect in
    // world space can serve every hit of a battle.
    void Emit(int count);
    void Emit(Vec2 worldPosition, int count);

    // Still emitting, or with particles alive.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    size_t ParticleCount() const { return _particles.size(); }
    float Duration() const { return Settings.Duration; }

    // For the particles still to come. The rotation is counter-clockwise.
    void SetStartSize(float size) { Settings.Size = Vec2(size); }
    void SetStartSize(Vec2 size);
    void SetStartRotation(float degrees) { Settings.Angle = Vec2(degrees); }
    // Multiplies the colour of every particle, those that are out included.
    Color GetColor() const { return _tint; }
    void SetColor(Color tint) { _tint = tint; }

    void Configure(const Markup& markup) override;
    void OnShow() override;
    void OnHide() override;
    void OnLateFrame() override;
    void Draw(DrawList& list) override;

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        Vec2 Size;
        float Angle;
        float Spin;
        float Age;
        float Life;
        Color Tint;
    };

    void InTree(void (*action)(ParticleSystem&));
    void Begin();
    void Advance(float seconds);
    void EmitOver(float seconds);
    Particle NewParticle();
    float Within(Vec2 range) { return _random.Range(range.x, range.y); }
    float Proportion() const;

    std::vector<Particle> _particles;
    RandomStream _random;
    Color _tint;
    // Within the round; negative during the delay.
    float _time = 0;
    float _owed = 0;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    bool _isWarm = false;
};
