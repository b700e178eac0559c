#pragma once

#include "framework/ui/UI_Base.h"

class Character;

// All there is to read about one character: portrait, stars, stats, skills, profile, and what its levels and stars
// bring.
class CharacterSheet : public UI_Base {
public:
    // How the attack and health read.
    enum class Stats {
        // As the character's level makes them.
        Levelled,
        // The table's values with its bonuses, as the page shows the current character on opening.
        Table,
    };

    bool Init() override;
    void Show(const Character& character, Stats stats);
    void ShowLevelAlone(const Character& character);

private:
    NESTED_ENUM(Texts, CharacterNameValueText, CharacterLevelValueText, AttackValueText, HealthValueText, SkillNameText,
                SkillDescriptionText, CharacterBelongValueText, CharacterPositionValueText, CharacterClublValueText,
                CharacterHobbyValueText, CharacterGrandeValueText, CharacterHeightValueText, CharacterAgeValueText,
                CharacterBithDayValueText);
    NESTED_ENUM(Images, CharacterImage);
    // The numbered children, each from 1 but the stars, which count from 0.
    NESTED_ENUM(LevelEffectTexts, LevelEffectDescriptionValueText_1, LevelEffectDescriptionValueText_2,
                LevelEffectDescriptionValueText_3, LevelEffectDescriptionValueText_4, LevelEffectDescriptionValueText_5,
                LevelEffectDescriptionValueText_6);
    NESTED_ENUM(LevelEffectLocks, LevelEffectUnlock_1, LevelEffectUnlock_2, LevelEffectUnlock_3, LevelEffectUnlock_4,
                LevelEffectUnlock_5, LevelEffectUnlock_6);
    NESTED_ENUM(StarEffectTexts, UpgradeDescriptionValueText_1, UpgradeDescriptionValueText_2,
                UpgradeDescriptionValueText_3, UpgradeDescriptionValueText_4, UpgradeDescriptionValueText_5,
                UpgradeDescriptionValueText_6);
    NESTED_ENUM(StarEffectLocks, EvolutonEffectUnlock_1, EvolutonEffectUnlock_2, EvolutonEffectUnlock_3,
                EvolutonEffectUnlock_4, EvolutonEffectUnlock_5, EvolutonEffectUnlock_6);
    NESTED_ENUM(Stars, StarOn_0, StarOn_1, StarOn_2, StarOn_3, StarOn_4, StarOn_5);
    NESTED_ENUM(SkillLocks, LockChracterSkillBgImage_1, LockChracterSkillBgImage_2, LockChracterSkillBgImage_3);
    NESTED_ENUM(SkillImages, ChracterSkillImage_1, ChracterSkillImage_2, ChracterSkillImage_3);

    void ShowStats(const Character& character, Stats stats);
    void ShowProfile(const Character& character);
    void ShowLevelEffects(const Character& character);
    void ShowStars(const Character& character);
};
