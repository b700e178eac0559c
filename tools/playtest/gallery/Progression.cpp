/*
 * The screens for missions, rewards, rankings and mail are given something to show by script
 * commands and then opened. Where rewards are collected, a shared helper also closes the reward
 * popup.
 */
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "playtest/Gallery.h"

namespace {

// Two taps make one claim: the second dismisses the reward popup, which would otherwise lie over
// whatever is tapped next.
void Claim(Playtest& game, std::string_view path) {
    game.Execute(fmt::format("tap {}\ntap UI_RewardPopup/BackgroundButton", path));
}

} // namespace

GALLERY("Missions") {
    game.Execute("mission StageClear 1\nmission MonsterKill 940\nmission EliteMonsterKill 6\nmission BossKill 2\n"
                 "mission EquipmentLevelUp 1\ntap MissionButton");
    // The path stays the same for the three claims, so it has to find a button that can still be
    // claimed each time.
    for (int claims = 0; claims < 3; ++claims)
        Claim(game, "UI_MissionPopup/GetButton");
}

GALLERY("Achievements") {
    game.Tap("AchievementButton");
}

GALLERY("Attendance") {
    game.Execute("days 3\ntap AttendanceCheckButton");
    Claim(game, "Day1");
    Claim(game, "Day3");
}

GALLERY("Idle") {
    game.Execute("tap OfflineRewardButton\nrun 0.5");
    gallery.Save("Waiting");
    game.Execute("clock 26000\nrun 1.5");
    gallery.Save("Ready");
    game.Execute("tap FastRewardButton\nrun 0.5");
    gallery.Save("Fast");
}

GALLERY("Ranking") {
    int standing = 0;
    for (const char* name : {"Bramble", "달빛기사", "Lanternkeeper77", "Moss", "Wren"}) {
        // Steps of 7 modulo 15 give 7, 14, 6, 13 and 5, so the five players have different
        // standings in no sorted order.
        standing = (standing + 7) % 15;
        game.Execute(fmt::format("new-device\nnew-player {}\ncleared {}", name, standing + 1));
    }
    game.Tap("Button_Ranking");
}

GALLERY("Mail") {
    game.Execute("server mail aria 50203 3 Thanks for waiting out the maintenance\nserver mail aria 1 1 A lost parcel\n"
                 "server mail aria 50001 25000 Weekend gift\ntap MailBoxButton");
    Claim(game, "MailBoxItemButton[1]");
}

GALLERY("Mail_Empty") {
    game.Tap("MailBoxButton");
    // The mail is claimed first, so that there is a read one to delete.
    Claim(game, "MailBoxItemButton");
    game.Tap("DelateReadButton");
}

GALLERY("BeginnerSupport") {
    Managers::UI().ShowPopupUI<UI_Popup>("UI_BeginnerSupportRewardPopup");
}
