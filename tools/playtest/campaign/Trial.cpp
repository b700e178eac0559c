/*
 * Plays one battle in a freshly launched game and returns its figures as plain numbers. Play
 * prepares the account step by step, starts the battle and only then builds an Observer, which
 * takes its first figures from the hero in the field. The callback given to the bot makes the
 * Observer look again and again during the battle. Whether it was won is added after the bot
 * returns.
 */
#include "playtest/campaign/Trial.h"

#include "battle/ObjectManager.h"
#include "battle/creatures/MonsterController.h"
#include "battle/skills/Hero.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "data/DataManager.h"
#include "engine/core/Clock.h"
#include "playtest/BattleStaging.h"
#include "playtest/Playtest.h"
#include "playtest/bot/Autoplayer.h"
#include "playtest/campaign/EarnedAccount.h"

namespace {

// The position in the list is the result, so callers depend on the order of their choices: "stand"
// among "move" and "stand" gives 1.
int IndexOf(const std::string& word, std::initializer_list<std::string_view> choices) {
    const auto found = std::find(choices.begin(), choices.end(), word);
    if (found == choices.end())
        Playtest::Fail("\"{}\" is none of {}", word, fmt::join(choices, ", "));
    return static_cast<int>(found - choices.begin());
}

void SwapWeapon(const std::string& line) {
    constexpr size_t LINE_LENGTH = 4;
    Equipment& weapon = *Managers::Game().Equipped(Define::EquipmentType::Weapon);
    // The first four characters of the key name the line and the rest is kept: "N001" put on a key
    // "N00205" gives "N00105".
    weapon.SetInfo(line + weapon.key.substr(LINE_LENGTH));
    if (!weapon.EquipmentData || weapon.EquipmentData->EquipmentType != Define::EquipmentType::Weapon)
        Playtest::Fail("{} is no line of weapons", line);
}

void StartBattle(Playtest& game, int stage, const std::string& kind) {
    using Type = Define::StageType;
    // The challenges come first so that their index counts from 0: "challenge-2" gives 1. The
    // index is passed on for "super" (3) and "main" (4) as well.
    const int index = IndexOf(kind, {"challenge-1", "challenge-2", "challenge-3", "super", "main"});
    const Type type = kind == "main" ? Type::Main : kind == "super" ? Type::CahallageSuper : Type::ChallengeMain;
    if (type == Type::CahallageSuper && Managers::Data().StageDic.At(stage).StageChallengeSuper == 0)
        Playtest::Fail("stage {} has no super challenge", stage);
    BattleStaging::Start(game, stage, type, index);
}

// Takes the figures while the battle runs, because its end resets the player's.
class Observer {
public:
    void Look() {
        const ContinueData& run = Hero().Stats();
        const auto now = static_cast<float>(Clock::Time() - _start);
        // Adds the time since the previous look, so this must run before Seen.Seconds moves on.
        // Once a boss has been seen, BossSeconds is no longer 0 and LongestWait stays as it is.
        if (IsBossAlive())
            Seen.BossSeconds += now - Seen.Seconds;
        else if (Seen.BossSeconds == 0)
            Seen.LongestWait = std::max(Seen.LongestWait, now - _lastLevelUp);
        // Seen.Level still holds the level of the previous look. The time therefore follows the
        // clock through level 1 and stops at the look that first finds a higher level.
        if (Seen.Level == 1)
            Seen.FirstLevelUp = now;
        if (const auto level = static_cast<float>(run.Level); std::exchange(Seen.Level, level) != level)
            _lastLevelUp = now;
        Seen.Seconds = now;
        // The upper bound is the lowest value so far, so the figure can only fall, and health
        // below zero counts as 0.
        Seen.LowestHealth = std::clamp(100 * run.Hp / run.MaxHp, 0.f, Seen.LowestHealth);
        Seen.Crowd = std::max(Seen.Crowd, static_cast<float>(Managers::Object().Monsters.Count()));
        const auto skills = Hero().Skills->ActivatedSkills();
        Seen.Evolutions =
            static_cast<float>(std::count_if(skills.begin(), skills.end(), std::mem_fn(&SkillBase::IsEvolved)));
    }

    Trial::Result Seen{.AccountLevel = static_cast<float>(Managers::Game().UserLevel),
                       .Attack = Hero().Atk(),
                       .Health = Hero().MaxHp()};

private:
    static bool IsBossAlive() {
        bool isAlive = false;
        Managers::Object().Monsters.ForEach(
            [&](const MonsterController& monster) { isAlive |= monster.ObjectType == Define::ObjectType::Boss; });
        return isAlive;
    }

    double _start = Clock::Time();
    float _lastLevelUp = 0;
};

} // namespace

Trial::Result Trial::Play(uint64_t seed) const {
    Playtest game{{.Scene = "", .Seed = seed}};
    // The warden is chosen before GrowTo, which grows the current one. The weapon is swapped after
    // it, because GrowTo decides which items are worn.
    BattleStaging::ChooseWarden(Warden);
    if (!Managers::Data().StageDic.Contains(Stage))
        Playtest::Fail("there is no stage {}", Stage);
    if (IndexOf(Gear, {"starter", "earned"}) == 1)
        EarnedAccount::GrowTo(Stage);
    if (Weapon != "any")
        SwapWeapon(Weapon);
    StartBattle(game, Stage, Kind);

    Autoplayer bot(game);
    bot.Steers = IndexOf(Style, {"move", "stand"}) == 0;
    Observer observer;
    const Autoplayer::Outcome outcome = bot.Play(Autoplayer::MAX_SECONDS, [&] {
        observer.Look();
        return false;
    });
    observer.Seen.IsWon = outcome == Autoplayer::Outcome::Won;
    return observer.Seen;
}
