/*
 * Lets the bot play the running battle and prints one line about how it went. Both commands share
 * the same report and differ only in whether the bot steers.
 */
#include "battle/skills/Hero.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "engine/core/Clock.h"
#include "playtest/Command.h"
#include "playtest/bot/Autoplayer.h"

namespace {

// The player's numbers are taken while it plays, because the end of a run resets them.
void PlayAndReport(Autoplayer bot, Arguments& arguments) {
    // Indexed by the outcome's number, so the order must be that of Autoplayer::Outcome.
    constexpr const char* OUTCOMES[] = {"won", "lost", "stopped"};
    const double start = Clock::Time();
    ContinueData& run = Managers::Game().ContinueInfo;
    std::array<int, 4> seen{};
    // These names refer to the elements of the array, so assigning the whole array in the callback
    // updates all four.
    auto& [wave, level, kills, health] = seen;
    const Autoplayer::Outcome outcome = bot.Play(arguments.Number(Autoplayer::MAX_SECONDS), [&] {
        seen = {Managers::Game().BattleWaveIndex() + 1, run.Level, run.KillCount, RoundToInt(100 * run.Hp / run.MaxHp)};
        return false;
    });
    const auto skills = Hero().Skills->ActivatedSkills();
    const auto evolved = std::count_if(skills.begin(), skills.end(), [](auto* skill) { return skill->IsEvolved(); });
    // The last blow can take health below zero, which is printed as 0%.
    fmt::print("{} seconds {:.0f} wave {} level {} kills {} health {}% evolved {}\n",
               OUTCOMES[static_cast<int>(outcome)], Clock::Time() - start, wave, level, kills, std::max(health, 0),
               evolved);
}

} // namespace

PLAYTEST_COMMAND("autoplay", "[SECONDS]") {
    PlayAndReport(Autoplayer(game), arguments);
}

PLAYTEST_COMMAND("stand", "[SECONDS]") {
    Autoplayer bot(game);
    bot.Steers = false;
    PlayAndReport(bot, arguments);
}
