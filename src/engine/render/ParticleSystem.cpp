/*
 * Simulates short-lived particles and draws each as a simple sprite. Begin rewinds the emission
 * clock; after that each late frame ages and moves the particles, removes the expired ones and
 * then emits what has fallen due. Emission stops by itself at the end of an effect that does not
 * loop, or through Stop, while particles already out live on. Settings.Space decides whether the
 * node's transform is applied once at birth or at every draw.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float PREWARM_STEP = 0.05f;

struct ParticleSeeds : System {
    RandomStream Stream;
};

template <class T>
T Sample(const std::vector<T>& steps, float t) {
    // Spreads the steps evenly over the life. With steps 0, 1, 0 a t of 0.25 gives place 0.5,
    // halfway between the first two, so 0.5. The list must not be empty, which Read makes sure of.
    const float place = Clamp01(t) * static_cast<float>(steps.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(steps[index], steps[std::min(index + 1, steps.size() - 1)], place - static_cast<float>(index));
}

} // namespace

void ParticleSettings::Read(const Markup& markup) {
    Sprite::Read(markup, "sprite", Picture);
    markup.Read("additive", Additive);
    markup.Read("space", Space);
    markup.Read("unscaled", Unscaled);
    markup.Read("autoPlay", AutoPlay);
    markup.Read("duration", Duration);
    markup.Read("delay", Delay);
    markup.Read("loop", Loop);
    markup.Read("prewarm", Prewarm);
    markup.Read("burst", Burst);
    markup.Read("rate", Rate);
    markup.Read("max", Max);
    markup.Read("shape", Shape);
    markup.Read("area", Area);
    markup.Read("direction", Direction);
    markup.Read("spread", Spread);
    markup.Read("life", Life);
    markup.Read("speed", Speed);
    markup.Read("size", Size);
    markup.Read("angle", Angle);
    markup.Read("spin", Spin);
    markup.Read("stretch", Stretch);
    markup.Read("align", Align);
    markup.Read("gravity", Gravity);
    markup.Read("drag", Drag);
    markup.Read("color", Palette);
    markup.Read("sizeOverLife", SizeOverLife);
    markup.Read("alphaOverLife", AlphaOverLife);
    markup.Read("colorOverLife", ColorOverLife);
    if (markup.Has("pivot"))
        Pivot = markup.Require<Vec2>("pivot");

    // Later steps divide by both: the age by the life, and the emission time by the duration.
    if (Duration <= 0 || Life.x <= 0 || Life.y <= 0)
        markup.Fail("duration and life must be above zero");
    if (Palette.empty() || SizeOverLife.empty() || AlphaOverLife.empty() || ColorOverLife.empty())
        markup.Fail("a list is empty");
}

void ParticleSystem::Configure(const Markup& markup) {
    Renderer::Configure(markup);
    Settings.Read(markup);
}

void ParticleSystem::OnShow() {
    Renderer::OnShow();
    // Every showing draws a new seed from the shared stream and then uses random numbers of its
    // own.
    _random = RandomStream(World::Get<ParticleSeeds>().Stream.Next());
    if (Settings.AutoPlay)
        Begin();
}

void ParticleSystem::OnHide() {
    Renderer::OnHide();
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::InTree(void (*action)(ParticleSystem&)) {
    // The search serves as a walk: answering false for each node keeps it from ending early.
    GetNode().FindIf([action](const Node& node) {
        for (const auto& component : node.Components())
            if (auto* effect = dynamic_cast<ParticleSystem*>(component.get()))
                action(*effect);
        return false;
    });
}

void ParticleSystem::Play() {
    InTree([](ParticleSystem& effect) { effect.Begin(); });
}

void ParticleSystem::Stop() {
    InTree([](ParticleSystem& effect) { effect._isEmitting = false; });
}

void ParticleSystem::Clear() {
    InTree([](ParticleSystem& effect) { effect._particles.clear(); });
}

void ParticleSystem::Begin() {
    // The clock starts below zero, and nothing is emitted until it has made up the delay.
    _time = -Settings.Delay;
    _owed = 0;
    _isEmitting = _isBurstDue = true;
    _isWarm = !Settings.Prewarm;
}

float ParticleSystem::Proportion() const {
    return Settings.Picture ? Settings.Picture->Size().y / Settings.Picture->Size().x : 1;
}

void ParticleSystem::SetStartSize(Vec2 size) {
    Settings.Size = Vec2(1);
    // NewParticle multiplies the height by the proportion, so it is divided out here. For 2 by 3
    // and a picture half as high again as wide, the stretch is 2 by 2 and the particle comes out 2
    // by 3.
    Settings.Stretch = {size.x, size.y / Proportion()};
}

void ParticleSystem::OnLateFrame() {
    if (!IsPlaying())
        return;
    // Runs once after each Begin, for as long as the longest life: 2 seconds make 40 steps. The
    // steps use up the delay as well.
    if (!std::exchange(_isWarm, true))
        for (int step = RoundToInt(Settings.Life.y / PREWARM_STEP); step > 0; --step)
            Advance(PREWARM_STEP);
    Advance(Settings.Unscaled ? Clock::RealDelta() : Clock::Delta());
}

void ParticleSystem::Advance(float seconds) {
    // Exponential decay makes the drag alone independent of the frame rate: two half steps keep as
    // much speed as one whole step.
    const float kept = std::exp(-Settings.Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = particle.Velocity * kept - Vec2(0, Settings.Gravity * seconds);
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    // Emission comes last, so new particles are first drawn at age 0 and where they were born.
    if (_isEmitting)
        EmitOver(seconds);
}

void ParticleSystem::EmitOver(float seconds) {
    _time += seconds;
    if (_time < 0)
        return;
    // In the step that ends the delay only the time past zero counts: a step of 0.05 that brings
    // the clock to 0.01 owes for 0.01.
    _owed += Settings.Rate * std::min(seconds, _time);
    // The fraction is carried over, or low rates would never emit. A rate of 10 with steps of
    // 0.016 owes 0.16 each time and gives its first particle at the seventh, with 0.12 left.
    const int due = static_cast<int>(_owed);
    _owed -= static_cast<float>(due);
    Emit(due + (std::exchange(_isBurstDue, false) ? Settings.Burst : 0));
    if (_time >= Settings.Duration) {
        // The time beyond the end is kept, so loops do not drift. A looping effect has its next
        // burst in the following step.
        _time = std::fmod(_time, Settings.Duration);
        _isEmitting = _isBurstDue = Settings.Loop;
    }
}

void ParticleSystem::Emit(int count) {
    Emit(GetNode().DrawTransform().Origin, count);
}

void ParticleSystem::Emit(Vec2 worldPosition, int count) {
    const Affine transform = GetNode().DrawTransform();
    // Particles beyond the maximum are dropped and not made up for later.
    for (; count > 0 && std::ssize(_particles) < Settings.Max; --count) {
        Particle particle = NewParticle();
        if (Settings.Space == ParticleSettings::Spaces::World) {
            particle.Position = worldPosition + transform.Vector(particle.Position);
            particle.Velocity = transform.Vector(particle.Velocity);
            particle.Size *= Vec2(Length(transform.X), Length(transform.Y));
            // An aligned particle takes its angle from its velocity, which the transform has
            // already turned, so adding the rotation would count it twice.
            particle.Angle += Settings.Align ? 0 : GetNode().Rotation();
        } else {
            // Draw applies the node's transform to local particles, so the position is taken back
            // through it here. At the node's own origin this adds nothing.
            particle.Position += transform.Inverse().Point(worldPosition);
        }
        _particles.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    using Shapes = ParticleSettings::Shapes;
    // The spread is centred on the direction: 90 with a spread of 40 gives 70 to 110 degrees.
    const Vec2 heading = Direction(Settings.Direction + Settings.Spread * Within({-0.5f, 0.5f}));
    Vec2 place(0);
    if (Settings.Shape == Shapes::Box) {
        place = {Within({-1, 1}), Within({-1, 1})};
    } else if (Settings.Shape != Shapes::Point) {
        // With a full spread the place lies along the heading, so the particles fly straight out
        // from the centre.
        const Vec2 outwards = Settings.Spread >= 360 ? heading : Direction(Within({0, 360}));
        // The root makes up for the greater area further out: half of the particles land within
        // 0.71 of the radius, which is half of the disc.
        place = outwards * (Settings.Shape == Shapes::Ring ? 1 : std::sqrt(_random.Value()));
    }
    // The area is a full width and height, so 4 reaches from -2 to 2.
    return {.Position = place * Settings.Area * 0.5f,
            .Velocity = heading * Within(Settings.Speed),
            .Size = Vec2(1, Proportion()) * Settings.Stretch * Within(Settings.Size),
            .Angle = Within(Settings.Angle),
            .Spin = Within(Settings.Spin),
            .Age = 0,
            .Life = Within(Settings.Life),
            .Tint = Settings.Palette[_random.Range(0, static_cast<int>(Settings.Palette.size()))]};
}

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty())
        return;
    const Affine space = Settings.Space == ParticleSettings::Spaces::Local ? GetNode().DrawTransform() : Affine{};
    const Vec2 pivot = Settings.Pivot.value_or(Settings.Picture ? Settings.Picture->Pivot() : Vec2(0.5f));
    for (const Particle& particle : _particles) {
        // Stays below 1, because Advance has removed every particle that has reached its life.
        const float t = particle.Age / particle.Life;
        const Vec2 size = particle.Size * Sample(Settings.SizeOverLife, t);
        const float angle = particle.Angle + (Settings.Align ? AngleOf(particle.Velocity) : 0);
        Color tint = _tint * particle.Tint * Sample(Settings.ColorOverLife, t);
        tint.A *= Sample(Settings.AlphaOverLife, t);
        // The rectangle is laid out around the pivot, so the particle turns about it. A pivot of
        // (0.5, 0) and a size of 2 by 4 give (-1, 0) to (1, 4).
        list.Simple(Settings.Picture, space * Affine::Of(particle.Position, angle, Vec2(1)),
                    {-pivot * size, (Vec2(1) - pivot) * size}, {.Tint = tint, .Additive = Settings.Additive});
    }
}
