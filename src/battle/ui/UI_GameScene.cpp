/*
 * Keeps the battle display in step by reading the current state again whenever an event arrives.
 * Init subscribes to the hero and its skill book, while waves, seconds and monsters come in
 * through the public methods. Skill changes refill both icon rows, and once both are full the soul
 * shop is unlocked. The alarms are routines that show an object, wait and hide it again. Data also
 * flows outward: the soul icon's place in the arena is written to the game manager.
 */
#include "battle/ui/UI_GameScene.h"

#include "battle/BattleScreens.h"
#include "battle/CameraController.h"
#include "battle/creatures/MonsterController.h"
#include "battle/skills/Hero.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "battle/ui/ScreenSpace.h"
#include "battle/ui/UI_HealthBanner.h"
#include "battle/ui/UI_SkillSelectPopup.h"
#include "battle/ui/UI_SoulShop.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(UI_GameScene);

namespace {

// Used both as the second at which the wave alarm starts and as the length of both alarms, so the
// wave alarm fills the countdown from 3 to 0. A change moves both.
constexpr int ALARM_SECONDS = 3;
// Inclusive: index 8 still gets an alarm, index 9 does not.
constexpr int LAST_WAVE_INDEX_WITH_ALARM = 8;
constexpr float SOULS_FOR_THE_GUIDE = 10;

bool IsFirstStage() {
    return Managers::Game().CurrentStageData().StageIndex == 1;
}

void Flash(Image& image, float alpha, float riseSeconds, float fallSeconds) {
    // The image fades up and then back to 0, so the damage flash, with 0.3 seconds each way, takes
    // 0.6 seconds in all.
    Tween::Sequence(image).Append(Tween::Fade(image, alpha, riseSeconds)).Append(Tween::Fade(image, 0, fallSeconds));
}

} // namespace

bool UI_GameScene::Init() {
    if (!UI_Scene::Init())
        return false;
    Managers::UI().SetCanvas(GetNode(), false, Define::UI_GAMESCENE_SORT_CLOSED);
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindImage<Images>();
    BindEvent(Buttons::PauseButton, [] { BattleScreens::OpenPopup("UI_PausePopup"); });
    BindEvent(Buttons::GuideButton, [] { BattleScreens::OpenPopup("UI_GameoGuidePopup"); });
    BindEvent(Buttons::TotalDamageButton, [] { BattleScreens::OpenPopup("UI_TotalDamagePopup"); });
    BindEvent(Buttons::SoulShopLeadButton, &UI_GameScene::OnClickSoulShopButton);

    // The hero and its skill book must exist by now, since both are dereferenced here.
    PlayerController& player = Hero();
    player.OnPlayerDataUpdated.Subscribe(this, &UI_GameScene::OnPlayerDataUpdated);
    player.OnPlayerLevelUp.Subscribe(this, &UI_GameScene::OnPlayerLevelUp);
    player.OnPlayerDamaged.Subscribe(this, &UI_GameScene::OnDamaged);
    player.OnPlayerMove.Subscribe(this, &UI_GameScene::OnPlayerMove);
    player.Skills->UpdateSkillUi.Subscribe(this, &UI_GameScene::OnLevelUpSkill);
    // The events report changes only, so the numbers and the skill rows are filled once by hand.
    Refresh();
    OnLevelUpSkill();
    return true;
}

void UI_GameScene::OnWaveStart(int waveNumber) {
    GetText(Texts::WaveValueText).SetText(std::to_string(waveNumber));
}

// The alarms follow the waves of whichever kind of stage is being played.
void UI_GameScene::OnSecondChange(int time) {
    GameManager& game = Managers::Game();
    // Tests for the very second, so the alarm starts once as the countdown passes 3 and relies on
    // that second being reported.
    if (time == ALARM_SECONDS && game.BattleWaveIndex() <= LAST_WAVE_INDEX_WITH_ALARM)
        StartRoutine(CoWaveAlarm());
    if (time == Define::BOSS_GEN_TIME && !game.BattleWaveData().BossId.empty())
        StartRoutine(CoBossAlarm());
    // After the last wave the timer runs below zero until the boss comes.
    GetText(Texts::TimeLimitValueText).SetText(time != 0 ? fmt::format("({})", time) : "");
    // The camera's zoom moves the soul icon over the arena even while the player stands still.
    OnPlayerMove();
}

void UI_GameScene::OnWaveEnd() {
    // CoWaveAlarm calls this too when its wait is over. Hiding the alarm twice does no harm, so a
    // wave may end before its alarm does.
    GetObject(Objects::MonsterAlarmObject).SetActive(false);
}

void UI_GameScene::MonsterInfoUpdate(MonsterController& monster) {
    // Monsters of other types change neither banner.
    if (monster.ObjectType == Define::ObjectType::Boss)
        Get<UI_HealthBanner>(Objects::BossInfoObject).Show(monster);
    else if (monster.ObjectType == Define::ObjectType::EliteMonster)
        Get<UI_HealthBanner>(Objects::EliteInfoObject).Show(monster);
}

void UI_GameScene::DoWhiteFlash() {
    Flash(GetImage(Images::WhiteFlash), 1, 0.1f, 0.2f);
}

void UI_GameScene::OnDamaged() {
    Flash(GetImage(Images::OnDamaged), 0.3f, 0.3f, 0.3f);
}

void UI_GameScene::Refresh() {
    const PlayerController& player = Hero();
    Get<Slider>(Objects::ExpSliderObject).SetValue(player.ExpRatio());
    GetText(Texts::CharacterLevelValueText).SetText(fmt::format("{}", player.Level()));
    GetText(Texts::KillValueText).SetText(fmt::format("{}", player.KillCount()));
    GetText(Texts::SoulValueText).SetText(fmt::format("{}", player.SoulCount()));
}

void UI_GameScene::OnPlayerDataUpdated() {
    Refresh();
    // The exchange stands last so that the flag is set only when the guide is really shown. Put
    // first, it would be used up by the first update, whatever the stage or soul count.
    if (IsFirstStage() && Hero().SoulCount() == SOULS_FOR_THE_GUIDE && !std::exchange(_soulTutorial, true))
        BattleScreens::ShowTutorial("UI_TutorialPopup_SoulGuide");
}

void UI_GameScene::OnPlayerLevelUp() {
    // Once the game has ended, a level-up opens no choice of skills and leaves the numbers alone.
    if (Managers::Game().IsGameEnd)
        return;
    Managers::UI().ShowPopupUI<UI_SkillSelectPopup>();
    if (IsFirstStage() && Hero().Level() == 2)
        BattleScreens::ShowTutorial("UI_TutorialPopup_SkillSelect");
    Refresh();
}

void UI_GameScene::OnPlayerMove() {
    // The icon lies on the canvas but the destination is an arena point, so the result goes stale
    // when the camera moves or zooms and has to be worked out again.
    Managers::Game().SoulDestination = CanvasToArena().Point(GetObject(Images::SoulImage).Position());
}

void UI_GameScene::OnLevelUpSkill() {
    const SkillBook& book = *Hero().Skills;
    std::vector<std::string_view> learned;
    for (const SkillBase* skill : book.ActivatedSkills())
        learned.push_back(skill->SkillData.IconLabel);
    std::vector<std::string_view> slotted;
    // Taken by reference because the list keeps views of the labels, not copies. They must stay in
    // place until FillSlots has used them. Support skills that are not locked get no slot.
    for (const Data::SupportSkillData& support : book.SupportSkills)
        if (support.IsLocked)
            slotted.push_back(support.IconLabel);

    FillSlots(Images::BattleSkilI_Icon_0, learned);
    FillSlots(Images::SupportSkilI_Icon_0, slotted);
    // The smaller row decides: with six places each, 6 learned and 5 slotted give 5, and the shop
    // stays locked.
    if (std::min(learned.size(), slotted.size()) >= Define::MAX_SKILL_COUNT)
        UnlockSoulShop();
}

void UI_GameScene::FillSlots(Images first, const std::vector<std::string_view>& icons) {
    for (size_t i = 0; i < Define::MAX_SKILL_COUNT; ++i) {
        // Steps through the enumerators by number: SupportSkilI_Icon_0 with i = 2 is
        // SupportSkilI_Icon_2, so each row must be declared without gaps. Places past the end of
        // the list are switched off, and icons beyond the row are left out.
        Image& icon = GetImage(static_cast<Images>(static_cast<size_t>(first) + i));
        icon.SetEnabled(i < icons.size());
        if (i < icons.size())
            icon.SetSprite(icons[i]);
    }
}

// While the shop is locked the soul counter has no handler, so that a touch on it steers the player.
void UI_GameScene::UnlockSoulShop() {
    BindEvent(Images::SoulShopButton, &UI_GameScene::OnClickSoulShopButton);
    GetObject(Objects::SoulShopActiveObject).SetActive(true);
    GetObject(Buttons::SoulShopLeadButton).SetActive(true);
}

Routine UI_GameScene::CoWaveAlarm() {
    Managers::Sound().Play(Define::Sound::Effect, "Warning_Wave");
    Managers::Game().CameraController->ZoomOut();
    GetObject(Objects::MonsterAlarmObject).SetActive(true);
    co_await Wait::Seconds(ALARM_SECONDS);
    OnWaveEnd();
    // Undoes the zoom from the start of the alarm. It waits the full time even if the wave's end
    // has already hidden the alarm object.
    Managers::Game().CameraController->ZoomIn();
}

Routine UI_GameScene::CoBossAlarm() {
    Managers::Sound().Play(Define::Sound::Effect, "Warning_Boss");
    GetObject(Objects::BossAlarmObject).SetActive(true);
    co_await Wait::Seconds(ALARM_SECONDS);
    GetObject(Objects::BossAlarmObject).SetActive(false);
    // The boss music starts only when the warning has left the display.
    Managers::Sound().Play(Define::Sound::Bgm, "Bgm_Boss");
}

void UI_GameScene::OnClickSoulShopButton() {
    // Opening the shop from either button puts the lead button away. UnlockSoulShop brings it back
    // when skills change while both rows are full.
    GetObject(Buttons::SoulShopLeadButton).SetActive(false);
    Get<UI_SoulShop>(Objects::SoulShopObject).Open();
}
