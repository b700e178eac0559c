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
                SoulShopObject, SoulShopActiveObject);
    NESTED_ENUM(Buttons, PauseButton, GuideButton, TotalDamageButton, SoulShopLeadButton);
    NESTED_ENUM(Texts, WaveValueText, TimeLimitValueText, SoulValueText, KillValueText, CharacterLevelValueText);
    NESTED_ENUM(Images, BattleSkilI_Icon_0, BattleSkilI_Icon_1, BattleSkilI_Icon_2, BattleSkilI_Icon_3,
                BattleSkilI_Icon_4, BattleSkilI_Icon_5, SupportSkilI_Icon_0, SupportSkilI_Icon_1, SupportSkilI_Icon_2,
                SupportSkilI_Icon_3, SupportSkilI_Icon_4, SupportSkilI_Icon_5, OnDamaged, WhiteFlash, SoulShopButton,
                SoulImage);

    void Refresh();
    void OnPlayerDataUpdated();
    void OnPlayerLevelUp();
    void OnDamaged();
    void OnPlayerMove();
    void OnLevelUpSkill();
    // The row is the six images from `first` on.
    void FillSlots(Images first, const std::vector<std::string_view>& icons);
    void UnlockSoulShop();
    Routine CoWaveAlarm();
    Routine CoBossAlarm();
    void OnClickSoulShopButton();

    bool _soulTutorial = false;
};
