#pragma once

#include "framework/ui/UI_Scene.h"

class MonsterController;

// The heads-up display of a battle: the run's numbers and skills, the alarms and flashes, and the buttons. It is fed
// by the events of the player, the scene and the monsters. The health banners, the active skill and the soul shop are
// widgets within it.
class UI_GameScene : public UI_Scene {
public:
    bool Init() override;

    void OnWaveStart(int waveNumber);
    void OnSecondChange(int time);
    void OnWaveEnd();
    // There is one banner for elites and one for bosses, and each follows whichever reported last.
    void MonsterInfoUpdate(MonsterController& monster);
    void DoWhiteFlash();

private:
    NESTED_ENUM(Objects, ExpSliderObject, MonsterAlarmObject, BossAlarmObject, EliteInfoObject, BossInfoObject,
                BattleSkillIcons, SupportSkillIcons, SoulShopObject, SoulShopActiveObject);
    NESTED_ENUM(Buttons, PauseButton, GuideButton, TotalDamageButton, SoulShopLeadButton);
    NESTED_ENUM(Texts, WaveValueText, TimeLimitValueText, SoulValueText, KillValueText, CharacterLevelValueText);
    NESTED_ENUM(Images, OnDamaged, WhiteFlash, SoulShopButton, SoulImage);

    void Refresh();
    void OnPlayerDataUpdated();
    void OnPlayerLevelUp();
    void OnDamaged();
    void OnPlayerMove();
    void OnLevelUpSkill();
    void FillSlots(Objects row, const std::vector<std::string_view>& icons);
    void UnlockSoulShop();
    Routine CoWaveAlarm();
    Routine CoBossAlarm();
    void OnClickSoulShopButton();

    bool _soulTutorial = false;
};
