#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UI_Popup.h"

class UI_StageProgress;

// The lobby's home tab: it starts the current stage, and leads to the progression screens.
class UI_BattlePopup : public UI_Popup {
public:
    // The score beside the player's name, made of kills and cleared stages.
    static int RankingTotal();

    bool Init() override;
    void OnShow() override;

    // Redraws, and asks the server about mail unless it did so a moment ago. It does so only when asked: by the
    // lobby's tab, by the screens that close or claim over it, by a new player's name and by a raised season level.
    void Refresh();
    // The red dots alone follow every frame, after its taps and answers, so that each is lit exactly while its screen
    // has something to take, whichever screen claimed or closed and however the clock moved.
    void OnLateFrame() override;
    // Asks an account without a player for a name, and then shows a beginner the first tutorial.
    void WelcomeNewPlayer();

private:
    NESTED_ENUM(Objects, ContentObject, AccountPassButtonRedDotObject, MissionButtonRedDotObject,
                AchievementButtonRedDotObject, AttendanceCheckButtonRedDotObject, OfflineRewardButtonRedDotObject,
                SeasonPassButtonRedDotObject, MailBoxButtonRedDotObject, SeasonPassExpSliderObject,
                GameRewardBoxRedDotObject, GameRewardSliderObject);
    NESTED_ENUM(Buttons, SeasonPassButton, SettingButton, AccountPassButton, MissionButton, AchievementButton,
                AttendanceCheckButton, StageSelectButton, OfflineRewardButton, GameStartButton, UserProfileButton,
                MailBoxButton, CafeButton, Button_Ranking, GameRewardBoxButton);
    NESTED_ENUM(Texts, GameStartCostValueText, BattleUserProfileNameText, BattleRankingTotalText, SeasonPassLevelText,
                SeasonPassExpSliderText, GameRewardBoxCountText);
    NESTED_ENUM(Images, BattleCharacterImage);

    void BindButtons();
    void Redraw();
    void ShowRedDots();
    void ShowProfile();
    void ShowSeasonPass();
    void ShowGameReward();
    void Tutorial_1();
    Routine CoCheckContinue();
    Routine CoAutoOpenAttendance();
    Task<> TryRefreshMailSummary(bool force);
    void OpenAttendance();

    void OnClickGameStartButton();
    void OnClickStageSelectButton();
    void OnClickGameRewardBoxButton();

    UI_StageProgress* _stage = nullptr;
    bool _attendancePopupShownThisSession = false;
    bool _isFetchingMail = false;
    double _lastMailSummaryFetchTime = -999;
};
