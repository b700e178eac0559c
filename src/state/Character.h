#pragma once

#include "data/CreatureData.h"
#include "data/SkillData.h"

#include <optional>

// One playable character of the account. It is saved and sent whole.
//
// The stats are derived from the creature table, the level and the account's bought upgrades. They are worked out
// afresh each time, so an upgrade counts exactly once, whichever character is current and however often it is bound.
class Character {
public:
    // Binds the record to that creature and derives everything from its row. Throws if the table lacks it.
    void SetInfo(int key);
    // Takes the skill of the highest of 0, 1, 3 and 6 stars that has been reached.
    void SetActiveSkill(int star);
    // One level up, saved and sent, unless the account's level has been reached. The caller takes the costs.
    void LevelUp();

    // A copy of the creature's row, with the account's upgrades added.
    ::Data::CreatureData Data;
    int DataId = 1;
    int Level = 1;
    int MaxHp = 1;
    int Atk = 1;
    int Def = 1;
    std::string Icon;
    int TotalExp = 1;
    float MoveSpeed = 1;
    // The support skills that levels and stars unlock, and the four active skills.
    std::vector<int> LevelSupportSkill;
    std::vector<int> EvolutionSupportSkill;
    std::vector<int> EvolutionActivieSkill;
    std::optional<::Data::SkillData> ActiveSkillData;
    // Chosen for battle.
    bool isCurrentCharacter = false;
    // Unlocked.
    bool isActivityCharacter = false;
    // 0 to 6.
    int Star = 0;

    FIELDS(Data, DataId, Level, MaxHp, Atk, Def, Icon, TotalExp, MoveSpeed, LevelSupportSkill, EvolutionSupportSkill,
           EvolutionActivieSkill, ActiveSkillData, isCurrentCharacter, isActivityCharacter, Star);

private:
    // The row again, and the stats of the current level.
    void DeriveStats();
};

// A change of character is two writes, and either can be lost; a save can hold anything. A battle needs exactly one
// to be current: the first that claims to be, the unlocked before the others, else the first unlocked. False when that
// had to be put right.
bool KeepOneCurrent(const std::vector<std::shared_ptr<Character>>& roster);

// A warden is a creature whose template is the player's. Any client can store another id, and a battle cannot be
// played with a monster or with an id that the tables lack: such a character is left out of the roster, named in an
// error line that says where it came from.
inline constexpr std::string_view WARDEN_TEMPLATE = "Player";
bool IsWarden(int dataId);
void LeaveOutNonWardens(std::vector<std::shared_ptr<Character>>& roster, std::string_view source);
