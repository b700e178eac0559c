// Every skill at its first level and evolved, and every boss pattern, in a real battle.

#include "battle/creatures/MonsterController.h"
#include "battle/skills/Hero.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "data/DataManager.h"
#include "playtest/BattleStaging.h"
#include "playtest/Gallery.h"

namespace {

using Type = Define::SkillType;

constexpr int FIRST_MONSTER = 202001;
constexpr int FIRST_BOSS = 204001;
constexpr float UNBEATABLE = 1e9;

// A calm arena and a player without skills.
void ClearArena(Playtest& game) {
    // The order matters: the skills can be reset only once the battle has started and the hero
    // exists.
    BattleStaging::Start(game, 1);
    BattleStaging::Calm();
    Hero().Skills->ResetSkills();
}

// Places 30 monsters in a spiral around the origin. Turning by the golden angle keeps them from
// lining up in spokes, and the radius grows from 4 to 11.25. Two neighbouring monster ids
// alternate.
void AddCrowd() {
    constexpr float GOLDEN_ANGLE = 137.5f;
    for (int i = 0; i < 30; ++i) {
        MonsterController& monster = BattleStaging::Spawn(FIRST_MONSTER + i % 2);
        monster.SetPosition(Direction(GOLDEN_ANGLE * i) * (4.f + 0.25f * i));
        // With this much health the crowd outlasts the skills and stays in the picture.
        monster.SetHp(UNBEATABLE);
        monster.SetCreatureState(Define::CreatureState::Idle);
    }
}

// Pairs a skill with the time at which its effect is worth a picture.
struct Moment {
    Type Skill;
    // After the cast, or the beginning of the turn.
    float Seconds;
};

} // namespace

GALLERY_ALONE("Skill") {
    const Moment moments[] = {
        {Type::EnergyBolt, 0.5f},      {Type::IcicleArrow, 0.35f}, {Type::PoisonField, 1.1f},
        {Type::EletronicField, 0.3f},  {Type::Meteor, 0.95f},      {Type::FrozenHeart, 0.3f},
        {Type::WindCutter, 0.35f},     {Type::EgoSword, 0.35f},    {Type::Shuriken, 0.25f},
        {Type::ChainLightning, 0.12f}, {Type::ArrowShot, 0.45f},   {Type::SavageSmash, 0.17f},
        {Type::PhotonStrike, 0.6f},    {Type::StormBlade, 0.42f},
    };
    for (const auto [type, seconds] : moments) {
        for (const int level : {1, Define::MAX_SKILL_LEVEL}) {
            ClearArena(game);
            BattleStaging::Learn(type, level);
            // The crowd arrives 0.4 seconds before the cooldown ends, so the cast finds targets
            // that have hardly changed. IcicleArrow, at 0.35, is pictured 0.75 seconds after the
            // crowd appears. The cooldown must be longer than 0.4 seconds for this to work.
            game.Run(Hero().Skills->SkillList().back()->SkillData.CoolTime - 0.4f);
            AddCrowd();
            game.Run(0.4f + seconds);
            gallery.Save(fmt::format("{}_{}", EnumName(type), level));
        }
    }
}

GALLERY_ALONE("BossPattern") {
    const Moment moments[] = {
        {Type::BasicAttack, 1.7f}, {Type::Move, 0.5f},       {Type::Charging, 0.5f},  {Type::Dash, 1.6f},
        {Type::SpinShot, 0.9f},    {Type::CircleShot, 0.7f}, {Type::ComboShot, 1.1f}, {Type::ConeShot, 1.1f},
    };
    for (const auto [type, seconds] : moments) {
        ClearArena(game);
        const int pause = static_cast<int>(Type::Charging);
        // The boss's shared data is overwritten before it is spawned, leaving the pause followed
        // by the pattern under test. Each pass writes the list again, so nothing carries over from
        // the previous pattern.
        Managers::Data().CreatureDic.At(FIRST_BOSS).SkillTypeList = {pause, static_cast<int>(type)};
        BattleStaging::Spawn(FIRST_BOSS).SetPosition({2, 8});
        // Reading the length of the pause from the data keeps the timing right when that value
        // changes.
        const float pauseSeconds = Managers::Data().SkillDic.At(pause).AttackInterval;
        // Only these two mark where they will strike, within their own turn.
        const bool isMarked = type == Type::BasicAttack || type == Type::Dash;
        const float warnedAt = isMarked ? 0.9f : 0;
        game.Run(pauseSeconds + warnedAt);
        if (isMarked)
            gallery.Save(fmt::format("{}_Warning", EnumName(type)));
        // Only the rest of the time is run: BasicAttack has spent 0.9 of its 1.7 seconds on the
        // warning, so 0.8 remain. Unmarked patterns run their full time here.
        game.Run(seconds - warnedAt);
        gallery.Save(EnumName(type));
    }
}

GALLERY_ALONE("ActiveField") {
    for (const Type type : {Type::ActivePoisonField, Type::ActiveIceField, Type::ActiveBlackBoxField,
                            Type::ActiveEarthWakeField, Type::ActiveEletronField}) {
        ClearArena(game);
        AddCrowd();
        // The skill sits on a node of its own and is fired by hand, so neither the hero's skill
        // book nor a cooldown decides when it starts.
        auto& cast = Node::Create("Cast").Add<SkillBase>(type);
        const Vec2 aim(2, 7);
        cast.GenerateProjectile(&Hero(), cast.UpdateSkillData().ModelLabel, aim, Hero().PlayerDirection(), aim);
        // The fields share one delay, counted from the moment they are created.
        game.Run(0.65f);
        gallery.Save(EnumName(type));
    }
}
