/*
 * Puts a playtest into a chosen battle and arranges what is in it. Start replaces the scene, so it
 * comes before FillSlots, Learn, Spawn and Calm, which work on the player, the objects and the map
 * of the battle under way. ChooseWarden changes only the stored characters and needs no battle.
 * All of them act on the shared managers, so there is one staged battle at a time.
 */
#include "playtest/BattleStaging.h"

#include "battle/GameScene.h"
#include "battle/Map.h"
#include "battle/ObjectManager.h"
#include "battle/SpawningPool.h"
#include "battle/creatures/BossController.h"
#include "battle/creatures/EliteController.h"
#include "battle/creatures/PlayerController.h"
#include "battle/drops/DropItemController.h"
#include "battle/drops/GridController.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "data/DataManager.h"
#include "engine/scene/SceneLoader.h"
#include "framework/Managers.h"
#include "playtest/Playtest.h"
#include "state/GameManager.h"

namespace {

// A current character is the sign that the game has been set up. If there is none, the tables are
// read first and the game's state after them.
GameManager& StartedGame() {
    if (!Managers::Game().CurrentCharacter()) {
        Managers::Data().Init();
        Managers::Game().Init();
    }
    return Managers::Game();
}

} // namespace

void BattleStaging::Start(Playtest& game, int stage, Define::StageType type, int challenge) {
    GameManager& state = StartedGame();
    DataManager& tables = Managers::Data();
    state.CurrentStage = tables.StageDic.At(stage);
    // Here challenge is an index into the stage's own list, and at() throws if it is out of range.
    // The other types ignore it.
    if (type == Define::StageType::ChallengeMain)
        state.CurrentStageChallengeMain =
            tables.StageChallengeMainDic.At(state.CurrentStage.StageChallengeMain.at(challenge));
    // A stage whose entry is 0 falls back to the super challenge 1.
    if (type == Define::StageType::CahallageSuper)
        state.CurrentStageChallengeSuper =
            tables.StageChallengeSuperDic.At(std::max(1, state.CurrentStage.StageChallengeSuper));
    state.StageBattleType = type;

    if (World::Current().FindComponent<BaseScene>())
        Managers::Clear();
    World::Current().DestroyScene();
    // Cleared before the load, so that the new scene finds no earlier battle to continue.
    state.ClearContinueData();
    World::Get<SceneLoader>().Load("GameScene");
    game.WaitFor("@Map");
    game.RunFrame();
}

void BattleStaging::ChooseWarden(int creatureId, int stars) {
    for (const auto& character : StartedGame().Characters) {
        // Every character's flag is rewritten, so an unknown id leaves no current character, which
        // the check after the loop reports.
        character->isCurrentCharacter = character->DataId == creatureId;
        if (character->isCurrentCharacter)
            character->SetActiveSkill(character->Star = stars);
    }
    if (!Managers::Game().CurrentCharacter())
        Playtest::Fail("{} is no warden", creatureId);
}

void BattleStaging::FillSlots() {
    SkillBook& book = *Managers::Game().Player->Skills;
    // The number of active skills serves as the level to learn: with two active, the next is
    // raised to level 2. This fills the slots with skills of different levels.
    for (const SkillBase* skill : book.SkillList())
        if (book.ActivatedSkills().size() < Define::MAX_SKILL_COUNT)
            Learn(skill->SkillType, static_cast<int>(book.ActivatedSkills().size()));
    // A healing card is used at once and fills no slot, so it is passed over.
    const auto slotted = [&book] {
        return std::ranges::count_if(book.SupportSkills, &Data::SupportSkillData::IsLocked);
    };
    // Each round draws new offers and takes at most one card. Rounds that offer only healing count
    // as well, so the limit ends a search that finds nothing more.
    for (int draws = 0; slotted() < Define::MAX_SKILL_COUNT; ++draws) {
        if (draws == 1000)
            Playtest::Fail("no support is left to fill the slots");
        const std::vector<SupportOffer> offers = book.RecommendSupportkills();
        const auto offer = std::ranges::find_if(offers, [](const SupportOffer& candidate) {
            return candidate->SupportSkillName != Define::SupportSkillName::Healing;
        });
        if (offer == offers.end())
            continue;
        (*offer)->IsLocked = true;
        book.AddSupportSkill(**offer);
    }
    // Draws once more, so that the offers left standing are not those from before the last card
    // was added.
    book.RecommendSupportkills();
}

void BattleStaging::Learn(Define::SkillType type, int level) {
    SkillBook& book = *Managers::Game().Player->Skills;
    if (!book.SavedBattleSkill.Contains(type))
        book.AddSkill(type);
    // Levels only go up: from 2, asking for 5 makes three steps, and asking for 1 makes none.
    for (int reached = book.SavedBattleSkill.At(type); reached < level; ++reached)
        book.LevelUpSkill(type);
}

// The model label in the creature's table entry decides which controller is made, always at the
// origin. A label other than these three leaves no monster and fails the playtest.
MonsterController& BattleStaging::Spawn(int creatureId) {
    const std::string& model = Managers::Data().CreatureDic.At(creatureId).ModelLabel;
    ObjectManager& objects = Managers::Object();
    MonsterController* monster = nullptr;
    if (model == "Boss")
        monster = objects.Spawn<BossController>(Vec2(0), creatureId);
    else if (model == "EliteMonster")
        monster = objects.Spawn<EliteController>(Vec2(0), creatureId);
    else if (model == "Monster")
        monster = objects.Spawn<MonsterController>(Vec2(0), creatureId);
    if (!monster)
        Playtest::Fail("{} is no enemy", creatureId);
    return *monster;
}

void BattleStaging::Calm() {
    const Handle<GameScene> scene = World::Current().FindComponent<GameScene>();
    // The scene and the spawning stop before the field is emptied, or new monsters could take the
    // place of the removed ones. Spawn still works afterwards.
    scene->SetEnabled(false);
    scene->GetNode().GetOrAdd<SpawningPool>().StopAllRoutines();
    // Goes through a copy, since Despawn changes the set.
    for (MonsterController* monster : Managers::Object().Monsters.Copy())
        Managers::Object().Despawn(monster);
    const Map& map = *Managers::Game().CurrentMap;
    for (DropItemController* drop : map.Grid->GatherObjects(Vec2(0), map.MapSize.x))
        Managers::Object().Despawn(drop);
}
