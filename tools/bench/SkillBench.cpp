#include "battle/ObjectManager.h"
#include "battle/creatures/MonsterController.h"
#include "battle/skills/Hero.h"
#include "battle/skills/SkillBook.h"
#include "bench/Bench.h"
#include "data/DataManager.h"
#include "playtest/BattleStaging.h"
#include "playtest/Playtest.h"

namespace {

using Define::SkillType;

constexpr size_t CROWD = 100;
// In multiples of the player's attack.
constexpr float TARGET_HEALTH = 8;
constexpr int SECONDS = 60;
constexpr float WALK_DEGREES_PER_SECOND = 40;

// Mostly in a circle, but now and then at the nearest monster, as a player does whose skills fire ahead.
Vec2 Steer(float time) {
    const auto nearest = Managers::Object().GetNearestMonsters();
    if (nearest.empty() || std::fmod(time, 1.7f) < 1.1f)
        return Direction(WALK_DEGREES_PER_SECOND * time);
    return Normalized(nearest.front()->Position() - Hero().Position());
}

// What the skill alone deals in a second, in multiples of the player's attack, to a crowd whose fallen are replaced.
float DamageRate(Playtest& game, SkillType type, int level) {
    // The tutorials of stage 1 would stop the clock.
    BattleStaging::Start(game, 2);
    BattleStaging::Calm();
    Hero().Skills->ResetSkills();
    BattleStaging::Learn(type, level);
    ContinueData& stats = Hero().Stats();
    stats.Level = Managers::Data().LevelDataDic.Last().Level;
    const auto& kinds = Managers::Game().CurrentStage.WaveArray.front().MonsterId;
    for (float time = 0; time < SECONDS; time += Playtest::FRAME_SECONDS) {
        stats.Hp = stats.MaxHp = 1e9f;
        for (size_t count = Managers::Object().Monsters.Count(); count < CROWD; ++count)
            BattleStaging::Spawn(kinds.front()).SetHp(TARGET_HEALTH * Hero().Atk());
        Managers::Game().SetMoveDir(Steer(time));
        game.RunFrame();
    }
    return Hero().Skills->TotalDamage() / Hero().Atk() / SECONDS;
}

} // namespace

// No skill should deal more than three times what another does at level 5.
BENCH("skills") {
    Playtest game{{.Scene = ""}};
    std::vector<float> rates;
    for (const SkillType type : EnumValues<SkillType>()) {
        if (type < SkillType::EnergyBolt || type > SkillType::StormBlade)
            continue;
        for (const int level : {1, 5, Define::MAX_SKILL_LEVEL}) {
            const float rate = DamageRate(game, type, level);
            Bench::Report(fmt::format("skills.{}_{}_attacks_per_s", EnumName(type), level), rate);
            if (level == 5)
                rates.push_back(rate);
        }
    }
    const auto [weakest, strongest] = std::minmax_element(rates.begin(), rates.end());
    Bench::Report("skills.strongest_over_weakest", *strongest / *weakest);
}
