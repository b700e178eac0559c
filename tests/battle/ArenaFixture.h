#pragma once

#include "battle/GameScene.h"
#include "battle/Map.h"
#include "battle/ObjectManager.h"
#include "battle/creatures/BossController.h"
#include "battle/creatures/EliteController.h"
#include "battle/creatures/PlayerController.h"
#include "battle/skills/SkillBase.h"
#include "support/GameFixture.h"
#include "support/SmallTables.h"

// An empty arena on the small tables, with a player who has no skills and no screens to interrupt. Monsters stand
// still and drop nothing unless a test changes their rows.
class ArenaFixture : public GameFixture {
protected:
    static constexpr int MONSTER = SmallTables::MONSTER;
    static constexpr int ELITE = MONSTER + 1000;
    static constexpr int BOSS = MONSTER + 2000;
    // The first draw after seeding with these is exactly 0 or exactly 1.
    static constexpr uint64_t FIRST_DRAW_ZERO = 0x61c8864680b583eb;
    static constexpr uint64_t FIRST_DRAW_ONE = 0x31628af67b2131ab;

    ArenaFixture() {
        auto& creatures = Tables().CreatureDic;
        creatures[MONSTER].MoveSpeed = 0;
        for (const auto& [id, model] : {std::pair(ELITE, "EliteMonster"), std::pair(BOSS, "Boss")}) {
            creatures[id] = creatures[MONSTER];
            creatures[id].ModelLabel = model;
        }
        for (auto& [code, item] : Tables().EquipDataDic)
            item.BasicSkill = 0;
        Wave().nonDropRate = 2;
        Game().SoulDestination = {0, 30};
    }

    void Enter() {
        Objects().LoadMap("Map_Forest");
        Objects().Spawn<PlayerController>(Vec2(0), Define::CHARACTER_DEFAULT_ID)->UpdatePlayerStat();
        RunFrame();
    }

    static ObjectManager& Objects() { return Managers::Object(); }
    static PlayerController& Player() { return *Game().Player; }
    static Data::WaveData& Wave() { return Game().CurrentStage.WaveArray[0]; }

    template <class T = MonsterController>
    static T& SpawnAt(Vec2 position, int id = MONSTER) {
        T& monster = *Objects().Spawn<T>(Vec2(0), id);
        monster.SetPosition(position);
        return monster;
    }

    static SkillBase& SkillOf(float damageMultiplier) {
        SkillBase& skill = Node::Create("Skill").Add<SkillBase>();
        skill.SkillData.DamageMultiplier = damageMultiplier;
        return skill;
    }
};
