#pragma once

#include "data/Define.h"

#include <string>

// One battle for the bot to play, and all that decides it but the seed.
struct Trial {
    // Plain numbers, so that they can be handed from one process to another. Times are in seconds of the battle's
    // clock.
    struct Result {
        bool IsWon = false;
        float Seconds = 0;
        float BossSeconds = 0;
        float FirstLevelUp = 0;
        // The longest wait for a level-up before the boss.
        float LongestWait = 0;
        float Level = 0;
        float Evolutions = 0;
        // In percent of the full health.
        float LowestHealth = 100;
        // The most monsters that were alive at once.
        float Crowd = 0;
        // What the account brought to the battle.
        float AccountLevel = 0;
        float Attack = 0;
        float Health = 0;
    };

    int Stage = 1;
    // "main", "challenge-1" to "challenge-3", or "super".
    std::string Kind;
    // "starter", or "earned" for that of EarnedAccount.
    std::string Gear;
    int Warden = Define::CHARACTER_DEFAULT_ID;
    // "any", or a line such as "N001", which takes the place of the worn weapon at the same grade and level.
    std::string Weapon;
    // "move", or "stand" for a bot that only picks cards.
    std::string Style;

    // Launches the game, so none may be running. Throws at a word that it does not know.
    Result Play(uint64_t seed) const;
};
