/*
 * Runs the lobby's battle tab: the profile, season pass, reward box and stage progress, and the
 * buttons that lead to other screens or into a battle. Init wires the buttons once, and OnShow
 * starts the popups that open by themselves. Refresh redraws from GameManager's state and may ask
 * the server for mail, while the red dots are also worked out again every late frame. Handlers
 * that change what the tab shows end in Refresh, or subscribe it to the popup they open.
 */
#include "ui/lobby/lobby/UI_BattlePopup.h"

#include "data/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/scenes/SceneManagerEx.h"
#include "framework/ui/UIManager.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "state/GameManager.h"
#include "state/GameRewardCount.h"
#include "state/Saturate.h"
#include "state/SignedIn.h"
#include "state/TimeManager.h"
#include "ui/inventory/shop/UI_ShopPopup.h"
#include "ui/lobby/account/Links.h"
#include "ui/lobby/account/UI_PlayerCreatePopup.h"
#include "ui/lobby/lobby/RedDots.h"
#include "ui/lobby/lobby/UI_StageProgress.h"
#include "ui/lobby/progression/attendance/UI_CheckOutPopup.h"
#include "ui/lobby/progression/ranking/UI_RankingPopup.h"
#include "ui/lobby/stages/UI_StageSelectPopup.h"

REGISTER_COMPONENT(UI_BattlePopup);

namespace {

constexpr double MAIL_SUMMARY_FETCH_COOLDOWN = 15;

void ShowProgress(Slider& bar, int value, int max) {
    bar.SetMaxValue(static_cast<float>(max));
    bar.SetValue(static_cast<float>(value));
}

} // namespace

int UI_BattlePopup::RankingTotal() {
    using enum WebPacket::RankingType;
    return AddCount(UI_RankingPopup::OwnScore(MonsterKill), UI_RankingPopup::OwnScore(Stage));
}

bool UI_BattlePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    // Buttons are bound as plain objects, because the code here switches them on and off and
    // attaches events, and needs nothing else from them.
    BindObject<Buttons>();
    BindText<Texts>();
    BindImage<Images>();
    BindButtons();
    _stage = GetNode().GetInChildren<UI_StageProgress>();
    GetText(Texts::GameStartCostValueText).SetText(std::to_string(Define::GAME_PER_STAMINA));
    Managers::Game().OnSeasonPassLevelRaised.Subscribe(this, [this] {
        // A hidden tab ignores the event and does no drawing.
        if (GetNode().IsActive())
            Refresh();
    });

    for (Objects dot : {Objects::AccountPassButtonRedDotObject, Objects::MissionButtonRedDotObject,
                        Objects::AchievementButtonRedDotObject, Objects::AttendanceCheckButtonRedDotObject,
                        Objects::OfflineRewardButtonRedDotObject, Objects::SeasonPassButtonRedDotObject,
                        Objects::MailBoxButtonRedDotObject, Objects::GameRewardBoxRedDotObject})
        GetObject(dot).SetActive(false);

    // A beginner sees only what leads to the first battle.
    using enum Buttons;
    // The stage index is read once, as the tab is built. At 0 all nine buttons are hidden, and
    // from 1 on all are shown. CoAutoOpenAttendance relies on this, since it opens nothing while
    // the attendance button is inactive.
    for (Buttons button : {GameRewardBoxButton, SeasonPassButton, AttendanceCheckButton, AccountPassButton,
                           AchievementButton, MailBoxButton, MissionButton, Button_Ranking, OfflineRewardButton})
        GetObject(button).SetActive(Managers::Game().GetMaxStageClearIndex() > 0);
    return true;
}

void UI_BattlePopup::BindButtons() {
    using enum Buttons;
    constexpr std::pair<Buttons, std::string_view> SCREENS[] = {
        {OfflineRewardButton, "UI_OfflineRewardPopup"},
        {SettingButton, "UI_SettingPopup"},
        {MissionButton, "UI_MissionPopup"},
        {AchievementButton, "UI_AchievementPopup"},
        {AccountPassButton, "UI_AccountPassPopup"},
        {SeasonPassButton, "UI_SeasonPassPopup"},
        {Button_Ranking, "UI_RankingPopup"},
        {UserProfileButton, "UI_UserProfilePopup"},
        {MailBoxButton, "UI_MailBoxPopup"},
    };
    // These open their screens or pages without a click of their own.
    constexpr Buttons SILENT[] = {AccountPassButton, SeasonPassButton, Button_Ranking,
                                  UserProfileButton, MailBoxButton,    CafeButton};
    // The loop covers every value of Buttons, so a new button clicks unless it is listed in
    // SILENT. Buttons that click get a second handler below for their action.
    for (Buttons button : EnumValues<Buttons>())
        if (std::find(std::begin(SILENT), std::end(SILENT), button) == std::end(SILENT))
            BindEvent(button, [] { Managers::Sound().PlayButtonClick(); });
    // The key is copied into the handler, because the handler outlives this local table. The
    // characters it views are literals and last as long as the program.
    for (const auto& [button, key] : SCREENS)
        BindEvent(button, [key = key] { Managers::UI().ShowPopupUI<UI_Popup>(key); });
    // The address is read at the press, not when the button is bound, so it follows the settings
    // of that moment.
    BindEvent(CafeButton, [] { Links::Open(Settings::Current().CommunityChatUrl); });
    BindEvent(AttendanceCheckButton, &UI_BattlePopup::OpenAttendance);
    BindEvent(GameStartButton, &UI_BattlePopup::OnClickGameStartButton);
    BindEvent(StageSelectButton, &UI_BattlePopup::OnClickStageSelectButton);
    BindEvent(GameRewardBoxButton, &UI_BattlePopup::OnClickGameRewardBoxButton);
}

void UI_BattlePopup::OnShow() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
    StartRoutine(CoCheckContinue());
    StartRoutine(CoAutoOpenAttendance());
    // Showing the tab asks for mail whatever the cooldown says.
    TryRefreshMailSummary(true);
}

// Checking every frame lets a dot go out as soon as its reward is claimed on another screen,
// without that screen telling this one. The checks in RedDots therefore have to stay cheap.
void UI_BattlePopup::OnLateFrame() {
    ShowRedDots();
}

void UI_BattlePopup::Refresh() {
    Redraw();
    TryRefreshMailSummary(false);
}

// The level check and GameRewardCount::Store come first, so whatever they change is already in the
// state that the dots, texts and bars below read.
void UI_BattlePopup::Redraw() {
    Managers::Game().AddSeasonPassLevelupCheck();
    GameRewardCount::Store();
    ShowRedDots();
    ShowProfile();
    ShowSeasonPass();
    ShowGameReward();
    _stage->Refresh();
}

void UI_BattlePopup::ShowRedDots() {
    using enum Objects;
    const std::pair<Objects, bool> dots[] = {
        {OfflineRewardButtonRedDotObject, RedDots::HasOfflineRewardToClaim()},
        {MissionButtonRedDotObject, RedDots::HasUnclaimedMissions()},
        {AchievementButtonRedDotObject, RedDots::HasUnclaimedAchievements()},
        {AccountPassButtonRedDotObject, RedDots::HasUnclaimedAccountPass()},
        {SeasonPassButtonRedDotObject, RedDots::HasUnclaimedSeasonPass()},
        {AttendanceCheckButtonRedDotObject, RedDots::HasUnclaimedAttendance()},
        // The mail from the last summary that the server gave.
        {MailBoxButtonRedDotObject, RedDots::HasUnclaimedMails()},
        {GameRewardBoxRedDotObject, Managers::Game().GameRewardCount >= Define::GAME_REWARD_COUNT},
    };
    for (const auto& [dot, isShown] : dots)
        GetObject(dot).SetActive(isShown);
}

void UI_BattlePopup::ShowProfile() {
    const GameManager& game = Managers::Game();
    // The player chooses this name, so it is set as plain text; SetText also reads colour tags, as
    // in ShowGameReward.
    GetText(Texts::BattleUserProfileNameText).SetPlainText(game.UserName);
    if (const auto character = game.CurrentCharacter())
        GetImage(Images::BattleCharacterImage).SetSprite(character->Data.IconLabel);
    GetText(Texts::BattleRankingTotalText).SetText(std::to_string(RankingTotal()));
}

void UI_BattlePopup::ShowSeasonPass() {
    const GameManager& game = Managers::Game();
    const int held = game.ItemCount(Define::ID_SEASONPASS);
    const Data::SeasonPassData* level = Managers::Data().SeasonPassDataDic.Find(game.SeasonPassLevel);
    // A level with no row in the table has no price, so the bar is drawn full: 7 items held give 7
    // / 7.
    const int needed = level ? level->PassItemValue : held;
    GetText(Texts::SeasonPassLevelText).SetText(std::to_string(game.SeasonPassLevel));
    // Until the first pass item comes, the text stays as the template has it.
    if (game.ItemDictionary.Contains(Define::ID_SEASONPASS))
        GetText(Texts::SeasonPassExpSliderText).SetText(fmt::format("{} / {}", held, needed));
    ShowProgress(Get<Slider>(Objects::SeasonPassExpSliderObject), held, needed);
}

void UI_BattlePopup::ShowGameReward() {
    const int count = Managers::Game().GameRewardCount;
    ShowProgress(Get<Slider>(Objects::GameRewardSliderObject), count, Define::GAME_REWARD_COUNT);
    GetText(Texts::GameRewardBoxCountText)
        .SetText(fmt::format("{} / <color=#ffffff>{}</color>", count, Define::GAME_REWARD_COUNT));
}

void UI_BattlePopup::WelcomeNewPlayer() {
    // The first tutorial opens over the nickname popup, so a new player reads it before choosing a name.
    const std::string& name = Managers::Game().UserName;
    // A name equal to that of a fresh GameData counts as not chosen yet.
    if (name.empty() || name == GameData().UserName)
        if (auto* popup = Managers::UI().ShowPopupUI<UI_PlayerCreatePopup>())
            popup->OnCreated.Subscribe(this, &UI_BattlePopup::Refresh);
    Tutorial_1();
}

void UI_BattlePopup::Tutorial_1() {
    const GameManager& game = Managers::Game();
    if (game.GetMaxStageClearIndex() <= 0 && game.UserLevel == 1)
        Managers::UI().ShowPopupUI<UI_Popup>("UI_TutorialPopup");
}

Routine UI_BattlePopup::CoCheckContinue() {
    // Waiting for the end of the frame lets the tab finish showing before another popup opens over
    // it.
    co_await Wait::EndOfFrame();
    Preferences& preferences = World::Get<Preferences>();
    if (preferences.GetInt("ISFIRST") == 1)
        preferences.SetInt("ISFIRST", 0);
    GameManager& game = Managers::Game();
    if (game.ContinueInfo.isContinue()) {
        Managers::UI().ShowPopupUI<UI_Popup>("UI_BackToBattlePopup");
    } else {
        // With no battle to return to, what is left of the last one is dropped, for main and
        // challenge stages alike.
        game.ClearContinueData();
        game.ClearContinueChallengeMainData();
    }
}

Routine UI_BattlePopup::CoAutoOpenAttendance() {
    co_await Wait::EndOfFrame();
    // One frame more than CoCheckContinue waits, so the offer to return to a battle is opened
    // first.
    co_await Wait::Frame();
    // The order matters: the flag is set only when the button is active, so a beginner's hidden
    // button does not use up the one automatic opening.
    if (GetObject(Buttons::AttendanceCheckButton).IsActive() && !std::exchange(_attendancePopupShownThisSession, true))
        OpenAttendance();
}

void UI_BattlePopup::OpenAttendance() {
    Managers::UI().ShowPopupUI<UI_CheckOutPopup>();
}

// The answer updates the count of unclaimed mail, which the mail dot follows.
Task<> UI_BattlePopup::TryRefreshMailSummary(bool force) {
    // After an answer at time 100, an unforced call at 110 does nothing and one at 115 asks again.
    const bool isDue = force || Clock::RealTime() - _lastMailSummaryFetchTime >= MAIL_SUMMARY_FETCH_COOLDOWN;
    WebManager* web = WebIfSignedIn();
    // Force skips the cooldown only: signed out, or with a request still under way, nothing is
    // sent.
    if (!isDue || !web || _isFetchingMail)
        co_return;
    _isFetchingMail = true;
    auto request = web->ReadMailbox();
    const auto mails = co_await request;
    _isFetchingMail = false;
    // Only an answer restarts the cooldown, so after a failed request the next Refresh may try
    // again at once.
    if (mails && !IsDestroyed())
        _lastMailSummaryFetchTime = Clock::RealTime();
}

void UI_BattlePopup::OnClickGameStartButton() {
    // A second tap while the scene is changing would otherwise take the stamina and count the
    // mission again.
    if (Managers::Scene().IsChangingScene())
        return;
    GameManager& game = Managers::Game();
    game.StageBattleType = Define::StageType::Main;
    game.IsGameEnd = false;
    if (game.Stamina() < Define::GAME_PER_STAMINA) {
        Managers::UI().ShowPopupUI<UI_Popup>("UI_StaminaChargePopup");
        return;
    }
    // Reached only with enough stamina, so the cost cannot take it below zero. Cost and mission
    // progress are both booked before the lobby is left.
    game.AddStamina(-Define::GAME_PER_STAMINA);
    game.AddMissionProgress(Define::MissionTarget::StageEnter);
    Managers::Scene().LoadScene(Define::Scene::GameScene);
}

void UI_BattlePopup::OnClickStageSelectButton() {
    if (auto* popup = Managers::UI().ShowPopupUI<UI_StageSelectPopup>()) {
        // Closing the stage list redraws the tab, so a stage chosen there shows at once.
        popup->OnPopupClosed.Subscribe(this, &UI_BattlePopup::Refresh);
        popup->SetInfo(Managers::Game().CurrentStageData());
    }
}

void UI_BattlePopup::OnClickGameRewardBoxButton() {
    GameManager& game = Managers::Game();
    if (game.GameRewardCount < Define::GAME_REWARD_COUNT) {
        Managers::UI().ShowToast("게임을 클리어해주세요.");
        return;
    }
    // The count goes back to zero instead of being lowered by the cost, so clears beyond the goal
    // do not carry over to the next box. Refresh then runs GameRewardCount::Store with the new
    // count.
    game.GameRewardCount = 0;
    UI_ShopPopup::DoGacha(Define::GachaType::CommonGacha, 1);
    Refresh();
}
