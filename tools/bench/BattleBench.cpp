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

#include <ctime>

namespace {

using Define::SkillType;
using Samples = std::vector<double>;

constexpr std::array SKILLS{SkillType::EnergyBolt, SkillType::PoisonField, SkillType::EletronicField,
                            SkillType::Meteor,     SkillType::FrozenHeart, SkillType::ChainLightning};
constexpr size_t GEMS = 2000;
// A monster lasts this many times the player's attack, so that the crowd dies and is replaced as in a late wave.
constexpr float MONSTER_HEALTH = 8;
constexpr float AREA_PER_MONSTER = 1.8f;
constexpr int SETTLING_FRAMES = 300;
constexpr int ROUNDS = 3;
constexpr int BLOCKS = 20;
constexpr int FRAMES_PER_BLOCK = 24;

// The thread's own time, which other programs on the machine do not add to.
template <class Action>
double Milliseconds(const Action& action) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    action();
    return now() - start;
}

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
        BattleStaging::Start(_game, 1);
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
        return Milliseconds([&] {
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

// Times steps of Box2D alone, on circles that stand and press where the monsters do now.
void TimeBareSteps(Samples& samples) {
    b2World world({0, 0});
    world.SetContinuousPhysics(false);
    world.SetAllowSleeping(false);
    const auto add = [&](const CreatureController& creature, b2BodyType type, Vec2 velocity) {
        b2BodyDef body;
        body.type = type;
        body.position = ToBox2d(creature.Position());
        body.fixedRotation = true;
        NativeShape circle({.Radius = creature.ColliderRadius()});
        b2Body* made = world.CreateBody(&body);
        made->CreateFixture(&circle.Get(), 1)->SetFriction(0);
        return std::pair(made, ToBox2d(velocity));
    };
    const PlayerController& player = *Managers::Game().Player;
    std::vector crowd{add(player, b2_staticBody, Vec2(0))};
    Managers::Object().Monsters.ForEach([&](MonsterController& monster) {
        const Vec2 heading = Normalized(player.Position() - monster.Position());
        if (!monster.IsDead())
            crowd.push_back(add(monster, b2_dynamicBody, heading * monster.MoveSpeed()));
    });

    // The first steps find the contacts, which a running world has already.
    for (int step = -4; step < 10; ++step) {
        for (const auto& [body, velocity] : crowd)
            body->SetLinearVelocity(velocity);
        const double time = Milliseconds([&] {
            world.Step(Clock::PHYSICS_STEP, PhysicsWorld::VELOCITY_ITERATIONS, PhysicsWorld::POSITION_ITERATIONS);
        });
        if (step >= 0)
            samples.push_back(time);
    }
}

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
        for (int block = 0; block < BLOCKS; ++block) {
            Siege::TrimDrops();
            for (int frame = 0; frame < FRAMES_PER_BLOCK; ++frame)
                frames.push_back(siege.Frame());
            if (!isLarge)
                TimeBareSteps(steps);
        }
        KeepLeast(isLarge ? large : small, frames);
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
