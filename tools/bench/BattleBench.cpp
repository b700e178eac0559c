#include "battle/ObjectManager.h"
#include "battle/creatures/MonsterController.h"
#include "battle/creatures/PlayerController.h"
#include "battle/drops/Drops.h"
#include "bench/Bench.h"
#include "data/DataManager.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/physics/Box2d.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Compositor.h"
#include "framework/Managers.h"
#include "playtest/BattleStaging.h"
#include "playtest/Playtest.h"
#include "state/GameManager.h"

namespace {

using Define::SkillType;
using Samples = std::vector<double>;

constexpr std::array SKILLS{SkillType::EnergyBolt, SkillType::PoisonField, SkillType::EletronicField,
                            SkillType::Meteor,     SkillType::FrozenHeart, SkillType::ChainLightning};
constexpr size_t GEMS = 2000;
// A monster lasts this many times the player's attack, so that the crowd dies and is replaced as in a late wave.
constexpr float MONSTER_HEALTH = 8;
constexpr float AREA_PER_MONSTER = 1.8f;
// Long enough for the shots of the ranged monsters, which a hit no longer pushes out of range, to reach their number.
constexpr int SETTLING_FRAMES = 450;
constexpr int ROUNDS = 3;
constexpr int MEASURED_FRAMES = 360;

double Percentile(Samples samples, size_t percent) {
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() * percent / 100);
}

void KeepLeast(Samples& least, const Samples& latest) {
    if (least.empty())
        least = latest;
    for (size_t i = 0; i < latest.size(); ++i)
        least[i] = std::min(least[i], latest[i]);
}

// A battle whose player stands in a crowd of a steady size, and neither falls nor gains levels.
class Siege {
public:
    // The pools are warmed by a spell that is harder than the one to be measured.
    explicit Siege(size_t size) {
        // The tutorials of stage 1 would stop the clock.
        BattleStaging::Start(_game, 2);
        BattleStaging::Calm();
        Managers::Game().ContinueInfo.Level = Managers::Data().LevelDataDic.Last().Level;
        Managers::Game().ContinueInfo.DamageReduction = 1;
        for (const SkillType skill : SKILLS)
            BattleStaging::Learn(skill, Define::MAX_SKILL_LEVEL);
        Gather(size * 11 / 10, MONSTER_HEALTH / 2);
        Gather(size, MONSTER_HEALTH);
    }

    // Simulates one frame and builds its draw list. Replacing the fallen is part of it.
    double Frame() {
        if (Clock::TimeScale() != 1)
            Playtest::Fail("the battle stands still");
        ObjectManager& objects = Managers::Object();
        const size_t monsters = objects.Monsters.Count();
        const size_t gems = objects.Gems.Count();
        return Bench::ThreadTime([&] {
            for (size_t i = monsters; i < _size; ++i)
                SpawnMonster();
            for (size_t i = gems; i < GEMS; ++i)
                SpawnGem(GemInfo(Util::GetRandomEnumValue<GemInfo::GemType>()), Util::RandomPointInAnnulus({}, 6, 40));
            World::Current().RunFrame(Playtest::FRAME_SECONDS);
            DrawCalls = std::max(DrawCalls, World::Get<Compositor>().Compose().Batches().size());
        });
    }

    // The player stands still, so what the fallen leave would otherwise pile up.
    static void TrimDrops() {
        for (SoulController* soul : Managers::Object().Souls.Copy())
            Managers::Object().Despawn(soul);
        const auto gems = Managers::Object().Gems.Copy();
        for (size_t i = GEMS; i < gems.size(); ++i)
            Managers::Object().Despawn(gems[i]);
    }

    size_t DrawCalls = 0;

private:
    // Packs a new crowd around the player and lets it settle.
    void Gather(size_t size, float health) {
        _size = size;
        _health = health;
        for (MonsterController* monster : Managers::Object().Monsters.Copy())
            Managers::Object().Despawn(monster);
        for (size_t i = 0; i < size; ++i) {
            const auto place = static_cast<float>(i + 3);
            SpawnMonster().SetPosition(Direction(place * 137.508f) * std::sqrt(place * AREA_PER_MONSTER / PI));
        }
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame)
            Frame();
    }

    MonsterController& SpawnMonster() const {
        const auto& kinds = Managers::Game().CurrentStage.WaveArray.back().MonsterId;
        MonsterController& monster = BattleStaging::Spawn(Random::Pick(kinds));
        monster.SetHp(_health * Managers::Game().Player->Atk());
        return monster;
    }

    Playtest _game{{.Scene = ""}};
    size_t _size = 0;
    float _health = 0;
};

// Box2D alone, with a circle for each monster that stands and presses where the monster does. It lives as long as the
// battle, so that its contacts come and go as the battle's do.
class BareCrowd {
public:
    BareCrowd() {
        _world.SetContinuousPhysics(false);
        _world.SetAllowSleeping(false);
        _world.SetAutoClearForces(false);
    }

    // Only the step itself is timed.
    double Step() {
        const PlayerController& player = *Managers::Game().Player;
        Follow(player, Vec2(0));
        Managers::Object().Monsters.ForEach([&](MonsterController& monster) {
            const bool isChasing = monster.CreatureState() == Define::CreatureState::Moving;
            Follow(monster, Normalized(player.Position() - monster.Position()) * (isChasing ? monster.MoveSpeed() : 0));
        });
        return Bench::ThreadTime([&] {
            _world.Step(Clock::PHYSICS_STEP, PhysicsWorld::VELOCITY_ITERATIONS, PhysicsWorld::POSITION_ITERATIONS);
        });
    }

private:
    void Follow(const CreatureController& creature, Vec2 velocity) {
        b2Body*& body = _bodies[&creature];
        if (!body) {
            b2BodyDef definition;
            definition.type = creature.IsMonster() ? b2_dynamicBody : b2_kinematicBody;
            definition.position = ToBox2d(creature.Position());
            definition.fixedRotation = true;
            body = _world.CreateBody(&definition);
            body->CreateFixture(&NativeShape({.Radius = creature.ColliderRadius()}).Get(), 1)->SetFriction(0);
        }
        body->SetTransform(ToBox2d(creature.Position()), 0);
        body->SetEnabled(!creature.IsDead());
        body->SetLinearVelocity(ToBox2d(velocity));
    }

    b2World _world{{0, 0}};
    std::unordered_map<const CreatureController*, b2Body*> _bodies;
};

size_t ObjectsCreated() {
    return World::Current().NodesCreated() + World::Get<PhysicsWorld>().BodiesCreated();
}

} // namespace

// The two sides of each ratio take turns. Every round plays out exactly the same, so each frame and each bare step
// counts with the least time that it took: the rest was other programs crowding the caches.
BENCH("battle") {
    Samples small;
    Samples large;
    Samples bare;
    size_t created = 0;
    size_t drawCalls = 0;
    for (int round = 0; round < 2 * ROUNDS; ++round) {
        const bool isLarge = round % 2 == 1;
        Siege siege(isLarge ? 3000 : 1000);
        const size_t before = ObjectsCreated();
        Samples frames;
        Samples steps;
        BareCrowd crowd;
        for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
            Siege::TrimDrops();
            frames.push_back(siege.Frame());
            steps.push_back(crowd.Step());
        }
        KeepLeast(isLarge ? large : small, frames);
        if (!isLarge)
            KeepLeast(bare, steps);
        created += ObjectsCreated() - before;
        drawCalls = std::max(drawCalls, siege.DrawCalls);
    }

    const double frame = Percentile(small, 50);
    Bench::Report("frame_1000_ms", frame);
    Bench::Report("frame_3000_ms", Percentile(large, 50));
    Bench::Report("bare_step_1000_ms", Percentile(bare, 50));
    Bench::Report("frame_over_physics", frame / Percentile(bare, 50));
    Bench::Report("frame_3000_over_1000", Percentile(large, 50) / frame);
    Bench::Report("frame_p99_over_median", Percentile(small, 99) / frame);
    Bench::Report("draw_calls", static_cast<double>(drawCalls));
    Bench::Report("created_once_warm", static_cast<double>(created));
}
