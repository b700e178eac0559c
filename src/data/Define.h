#pragma once

#include "engine/core/Enum.h"

#include <array>

// The vocabulary that the tables, the save file, the server and the program share. The numbers of the enumerations
// are stored and sent, so members are only ever added at the end.
namespace Define {

NAMED_ENUM(Scene, Unknown, TitleScene, LobbyScene, GameScene);
NAMED_ENUM(Sound, Bgm, SubBgm, Effect, Max);
NAMED_ENUM(UIEvent, Click, Preseed, PointerDown, PointerUp, BeginDrag, Drag, EndDrag);
NAMED_ENUM(UI_ItemParentType, CharacterEquipmentGroup, EquipInventoryGroup, GachaResultPopup);
NAMED_ENUM(JoystickType, Fixed, Flexible);
NAMED_ENUM(ELanguage, Korean, English, Japanese, SimplifiedChinese, TraditionalChinese, French, Spanish, Vietnamese,
           Indonesian, Thai);
NAMED_ENUM(EProviderType, None, Guest, Google, Apple);

NAMED_ENUM(StageType, Main, ChallengeMain, CahallageSuper, CahallageTop, CahallageBoss);
NAMED_ENUM(WaveType, None, RedZone, Elete, Boss);
NAMED_ENUM(CreatureState, Idle, Skill, Moving, OnDamaged, Dead);
NAMED_ENUM(ObjectType, Player, Monster, EliteMonster, Boss, Projectile, Gem, Soul, Potion, DropBox, Magnet, Bomb, Item);
NAMED_ENUM(DropItemType, Potion, Magnet, DropBox, Bomb, Item);

// A skill kind's value is the skill-table id of its level 1; the five ids after it are its other levels.
NAMED_ENUM(SkillType, None = 0, EnergyBolt = 10001, IcicleArrow = 10011, PoisonField = 10021, EletronicField = 10031,
           Meteor = 10041, FrozenHeart = 10051, WindCutter = 10061, EgoSword = 10071, ChainLightning = 10081,
           Shuriken = 10091, ArrowShot = 10101, SavageSmash = 10111, PhotonStrike = 10121, StormBlade = 10131,
           MonsterSkill_01 = 20001, ActivePoisonField = 20011, ActiveZigzagDash = 20021, ActiveStraightDash = 20031,
           ActiveCharging = 20041, ActiveArrowShot = 20051, ActiveUntouchable = 20061, ActiveIceField = 20071,
           ActiveBlackBoxField = 20081, ActiveEarthWakeField = 20091, ActiveEletronField = 20101,
           ActiveStormBlade = 20111, ActiveFrozenHeart = 20121, BasicAttack = 100101, Move = 100201, Charging = 100301,
           Dash = 100401, SpinShot = 100501, CircleShot = 100601, ComboShot = 100701, ConeShot = 100801);

// The names from EnergyBolt on pair with the skill kinds of the same names.
NAMED_ENUM(SupportSkillName, Critical, MaxHpBonus, ExpBonus, SoulBonus, DamageReduction, AtkBonusRate, MoveBonusRate,
           Healing, HealBonusRate, HpRegen, CriticalDamage, MagneticRange, Resurrection, LevelupMoveSpeed,
           LevelupReduction, LevelupAtk, LevelupCri, LevelupCriDmg, MonsterKillAtk, MonsterKillMaxHP,
           MonsterKillReduction, EliteKillExp, EliteKillSoul, EnergyBolt, IcicleArrow, PoisonField, EletronicField,
           Meteor, FrozenHeart, WindCutter, EgoSword, ChainLightning, Shuriken, ArrowShot, SavageSmash, PhotonStrike,
           StormBlade);
NAMED_ENUM(SupportSkillGrade, Common, Uncommon, Rare, Epic, Legend);
NAMED_ENUM(SupportSkillType, General, Passive, LevelUp, MonsterKill, EliteKill, Special);

NAMED_ENUM(MaterialType, Gold, Dia, Stamina, Exp, Pass, WeaponScroll, GlovesScroll, RingScroll, BeltScroll, ArmorScroll,
           BootsScroll, BronzeKey, SilverKey, GoldKey, RandomScroll, AllRandomEquipmentBox, RandomEquipmentBox,
           CommonEquipmentBox, UncommonEquipmentBox, RareEquipmentBox, EpicEquipmentBox, LegendaryEquipmentBox,
           WeaponEnchantStone, GlovesEnchantStone, RingEnchantStone, BeltEnchantStone, ArmorEnchantStone,
           BootsEnchantStone, CharacterLevelUpSoul, CharacterEvolutionBox, CharacterEvolution,
           CharacterEvolutionEnergy);
NAMED_ENUM(MaterialGrade, Common, Uncommon, Rare, Epic, Epic1, Epic2, Legendary, Legendary1, Legendary2, Legendary3);

NAMED_ENUM(GachaType, None, CommonGacha, AdvancedGacha, PickupGacha);
NAMED_ENUM(GachaRarity, Normal, Special);
NAMED_ENUM(EquipmentType, Weapon, Gloves, Ring, Belt, Armor, Boots);
NAMED_ENUM(EquipmentGrade, None, Common, Uncommon, Rare, Epic, Epic1, Epic2, Legendary, Legendary1, Legendary2,
           Legendary3, Mythic, Mythic1, Mythic2, Mythic3, Mythic4);
NAMED_ENUM(EquipmentSortType, Level, Grade);
NAMED_ENUM(MergeEquipmentType, None, ItemCode, Grade);

NAMED_ENUM(MissionType, Complete, Daily, Weekly, DailyBonus, WeeklyBonus);
NAMED_ENUM(MissionTarget, DailyComplete, WeeklyComplete, StageEnter, StageClear, EquipmentLevelUp, CommonGachaOpen,
           AdvancedGachaOpen, OfflineRewardGet, FastOfflineRewardGet, ShopProductBuy, Login, EquipmentMerge,
           MonsterAttack, MonsterKill, EliteMonsterAttack, EliteMonsterKill, BossKill, DailyShopBuy, GachaOpen,
           ADWatchIng, Weekly_StageEnter, Weekly_EquipmentLevelUp, Weekly_EquipmentMerge, Weekly_GachaOpen,
           Weekly_OfflineRewardGet, Weekly_MonsterKill, Weekly_BossKill, Weekly_EliteMonsterKill, Weekly_StageClear,
           Weekly_ADWatchIng);
NAMED_ENUM(UserupgradeType, HP, Attack, Defence, Heal);

// Materials.
constexpr int ID_GOLD = 50001;
constexpr int ID_DIA = 50002;
constexpr int ID_STAMINA = 50003;
constexpr int ID_EXP = 50004;
constexpr int ID_SEASONPASS = 50005;
constexpr int ID_WEAPON_SCROLL = 50101;
constexpr int ID_GLOVES_SCROLL = 50102;
constexpr int ID_RING_SCROLL = 50103;
constexpr int ID_BELT_SCROLL = 50104;
constexpr int ID_ARMOR_SCROLL = 50105;
constexpr int ID_BOOTS_SCROLL = 50106;
constexpr int ID_BRONZE_KEY = 50201;
constexpr int ID_SILVER_KEY = 50202;
constexpr int ID_GOLD_KEY = 50203;
constexpr int ID_RANDOM_SCROLL = 50301;
constexpr int ID_RANDOM_BOX = 50302;
constexpr int ID_DNA = 50414;

// The drop items that are laid when a wave starts.
constexpr int ID_POTION = 60001;
constexpr int ID_MAGNET = 60004;
constexpr int ID_BOMB = 60008;

// What a new player starts with.
constexpr int CHARACTER_DEFAULT_ID = 201004;
constexpr const char* WEAPON_DEFAULT_ID = "N00301";
constexpr const char* GLOVES_DEFAULT_ID = "N10101";
constexpr const char* RING_DEFAULT_ID = "N20201";
constexpr const char* BELT_DEFAULT_ID = "N30101";
constexpr const char* ARMOR_DEFAULT_ID = "N40101";
constexpr const char* BOOTS_DEFAULT_ID = "N50101";

constexpr const char* GOLD_SPRITE_NAME = "Gold_Icon";
constexpr const char* DIA_SPRITE_NAME = "Dia_Icon";
constexpr const char* EXP_SPRITE_NAME = "Exp_Icon";
constexpr const char* SCROLL_SPRITE_NAME = "Scroll_Random_Icon";
constexpr const char* BOX_SPRITE_NAME = "EqptBoxAllRandom_Icon";

// Seconds for one point of stamina, and where the recharge stops.
constexpr int STAMINA_RECHARGE_INTERVAL = 300;
constexpr int MAX_STAMINA = 50;
// The stamina that one battle takes.
constexpr int GAME_PER_STAMINA = 3;
// The battles that open the lobby's reward box.
constexpr int GAME_REWARD_COUNT = 3;

// Battle tuning, in world units and seconds.
constexpr int SMALL_EXP_AMOUNT = 1;
constexpr int GREEN_EXP_AMOUNT = 2;
constexpr int BLUE_EXP_AMOUNT = 5;
constexpr int YELLOW_EXP_AMOUNT = 10;
constexpr float POTION_COLLECT_DISTANCE = 2.6f;
constexpr float BOX_COLLECT_DISTANCE = 2.6f;
constexpr int MAX_SKILL_LEVEL = 6;
constexpr int MAX_SKILL_COUNT = 6;
constexpr float KNOCKBACK_TIME = 0.2f;
constexpr float KNOCKBACK_SPEED = 10;
constexpr float KNOCKBACK_COOLTIME = 0.5f;
constexpr int STAGE_SOULCOUNT = 10;
constexpr float STAGE_SOULDROP_RATE = 0.05f;
// The boss warning shows when the wave has this long to go.
constexpr int BOSS_GEN_TIME = 10;
// Each wave shrinks the arena by this factor.
constexpr float MAPSIZE_REDUCTION_VALUE = 0.9f;

// Drawing orders. An item that is being collected flies over the battle screen, but under the open soul shop.
constexpr int UI_GAMESCENE_SORT_CLOSED = 321;
constexpr int UI_GAMESCENE_SORT_OPEN = 323;
constexpr int SOUL_SORT = 105;
constexpr int SOUL_SORT_GETITEM = 322;

// The share of full health that the potion with this drop-item id heals; 0 for any other id.
constexpr float DicPotionAmount(int dropItemId) {
    return dropItemId == ID_POTION ? 0.3f : dropItemId == ID_POTION + 1 ? 0.5f : dropItemId == ID_POTION + 2 ? 1.f : 0;
}

// Chances, indexed by SupportSkillGrade or EquipmentGrade.
using GradeOdds = std::array<float, 5>;
constexpr GradeOdds SUPPORTSKILL_GRADE_PROB{0.4f, 0.4f, 0.1f, 0.07f, 0.03f};
constexpr GradeOdds COMMON_GACHA_GRADE_PROB{0, 0.62f, 0.18f, 0.15f, 0.05f};
constexpr GradeOdds ADVENCED_GACHA_GRADE_PROB{0, 0.55f, 0.2f, 0.15f, 0.1f};
constexpr GradeOdds PICKUP_GACHA_GRADE_PROB = ADVENCED_GACHA_GRADE_PROB;

// Prices in souls. The last is that of a fresh set of support-skill cards.
constexpr std::array<float, 7> SOUL_SHOP_COST_PROB{0, 450, 550, 800, 1600, 3200, 400};

} // namespace Define
