/*
 * Commands that stage a battle and then bend it to what a script needs: its monsters, drops,
 * waves, timer and the player's own figures. Starting and preparing go through BattleStaging,
 * while the others reach into the managers of the running battle. Those that need the player get
 * it from Player, which fails with a message if no battle is running.
 */
#include "battle/BattleScreens.h"
#include "battle/GameScene.h"
#include "battle/ObjectManager.h"
#include "battle/creatures/MonsterController.h"
#include "battle/creatures/PlayerController.h"
#include "battle/drops/Drops.h"
#include "battle/skills/SkillBook.h"
#include "data/DataManager.h"
#include "data/Util.h"
#include "framework/Managers.h"
#include "playtest/BattleStaging.h"
#include "playtest/Command.h"
#include "state/GameManager.h"

namespace {

PlayerController& Player() {
    if (!Managers::Game().Player)
        Playtest::Fail("no battle is running");
    return *Managers::Game().Player;
}

// Reads x before y. The pair is used as it stands, with no conversion to pixels, and serves as a
// position, an offset, a direction or a range.
Vec2 Point(Arguments& arguments) {
    const float x = arguments.Number();
    return {x, arguments.Number()};
}

} // namespace

PLAYTEST_COMMAND("battle", "STAGE [challenge-main|challenge-super]") {
    const int stage = arguments.Int();
    const std::string kind = arguments.IsEmpty() ? "" : arguments.Word();
    if (!kind.empty() && kind != "challenge-main" && kind != "challenge-super")
        Playtest::Fail("{} is no kind of battle", kind);
    using enum Define::StageType;
    // Without a second word the battle is the main stage.
    BattleStaging::Start(game, stage, kind.empty() ? Main : kind == "challenge-main" ? ChallengeMain : CahallageSuper);
}

PLAYTEST_COMMAND("warden", "CREATURE-ID [STARS]") {
    const int id = arguments.Int();
    BattleStaging::ChooseWarden(id, RoundToInt(arguments.Number(0)));
}

PLAYTEST_COMMAND("fill-slots", "") {
    BattleStaging::FillSlots();
}

PLAYTEST_COMMAND("calm", "") {
    BattleStaging::Calm();
}

PLAYTEST_COMMAND("learn", "SKILL LEVEL") {
    const std::string name = arguments.Word();
    const auto type = ParseEnum<Define::SkillType>(name);
    if (!type)
        Playtest::Fail("{} is no skill", name);
    BattleStaging::Learn(*type, arguments.Int());
}

PLAYTEST_COMMAND("support", "ID") {
    Player().Skills->AddSupportSkill(Managers::Data().SupportSkillDic.At(arguments.Int()));
}

PLAYTEST_COMMAND("spawn", "CREATURE-ID [COUNT [NEAREST FARTHEST]]") {
    const int id = arguments.Int();
    const int count = RoundToInt(arguments.Number(1));
    // Here x is the nearest and y the farthest distance from the player. Without them the monsters
    // appear 20 to 25 away.
    const Vec2 range = arguments.IsEmpty() ? Vec2(20, 25) : Point(arguments);
    for (int i = 0; i < count; ++i) {
        MonsterController& monster = BattleStaging::Spawn(id);
        monster.SetPosition(Util::RandomPointInAnnulus(Player().Position(), range.x, range.y));
        // Types other than the plain monster, such as a boss, have their health watched on the
        // screen.
        if (monster.ObjectType != Define::ObjectType::Monster)
            BattleScreens::WatchHealth(monster);
    }
}

PLAYTEST_COMMAND("drop", "DROP-ID X Y") {
    const auto& row = Managers::Data().DropItemDataDic.At(arguments.Int());
    // X and Y are an offset from the player, so 0 0 drops the item at the player's feet.
    SpawnDrop(row, Player().Position() + Point(arguments));
}

PLAYTEST_COMMAND("wave", "NUMBER") {
    // Waves are numbered from 1 but indexed from 0, and the index must be that of the wave before.
    // For wave 5 it becomes 3, and ending that wave starts index 4. Wave 1 gives -1, and a number
    // that is too high is held at the last index.
    const Handle<GameScene> scene = World::Current().FindComponent<GameScene>();
    // Ending the wave before it is what starts a wave.
    Managers::Game().BattleWaveIndex() =
        std::min<int>(arguments.Int() - 2, Managers::Game().BattleStage().WaveArray.size() - 1);
    scene->WaveEnd();
    game.RunFrame();
}

PLAYTEST_COMMAND("player", "health|attack|souls|exp VALUE, or at|moves X Y") {
    PlayerController& player = Player();
    const std::string what = arguments.Word();
    if (what == "health") {
        // A value above the maximum raises the maximum too: 250 for a player with 100 makes both
        // 250, while 40 leaves the maximum at 100.
        const float health = arguments.Number();
        player.Stats().MaxHp = std::max(player.MaxHp(), health);
        player.SetHp(health);
    } else if (what == "attack") {
        player.Stats().Atk = arguments.Number();
    } else if (what == "souls") {
        player.SetSoulCount(arguments.Number());
    } else if (what == "exp") {
        player.SetExp(arguments.Number());
    } else if (what == "at") {
        player.SetPosition(Point(arguments));
    } else if (what == "moves") {
        Managers::Game().SetMoveDir(Point(arguments));
    } else {
        Playtest::Fail("the player has no {}", what);
    }
}

PLAYTEST_COMMAND("timer", "SECONDS") {
    Managers::Game().TimeRemaining = arguments.Number();
}

PLAYTEST_COMMAND("slay", "") {
    // Walks a copy, because a death can change the list of monsters during the loop.
    for (MonsterController* monster : Managers::Object().Monsters.Copy())
        monster->OnDead();
}
