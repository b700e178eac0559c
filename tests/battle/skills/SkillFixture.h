#pragma once

#include "battle/ObjectManager.h"
#include "battle/creatures/MonsterController.h"
#include "battle/skills/Hero.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "support/GameFixture.h"

// An empty arena with an unarmed player at the origin, facing up, who never lands a critical hit.
class SkillFixture : public GameFixture {
protected:
    using Type = Define::SkillType;

    static constexpr float ENEMY_ATK = 10;

    struct Blow {
        int Dummy;
        float Time;
        float Damage = 0;
    };

    SkillFixture();
    ~SkillFixture() override { EXPECT_THAT(Errors, testing::IsEmpty()); }

    static SkillBook& Book() { return *Hero().Skills; }
    static size_t ShotsInFlight() { return Managers::Object().Projectiles.Count(); }
    // Adds the row of that level. Unless it says otherwise, it has one shot of the shipped template, of speed 10.
    static void AddRow(Type type, int level, Data::SkillData row);
    // Gives the player the skill, with that row at every level.
    static SkillBase& Learn(Type type, int level, const Data::SkillData& row);

    // An elite of radius 0.65 that stands still and cannot be worn down. Its hits are noted in Blows.
    MonsterController& AddDummy(Vec2 position);
    static MonsterController& AddMonster(Vec2 position, std::vector<int> skills = {});
    static MonsterController& AddBoss(Vec2 position, std::vector<int> skills = {});

    std::vector<Blow> Blows;

private:
    int _dummyCount = 0;
};
