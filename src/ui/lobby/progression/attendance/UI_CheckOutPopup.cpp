/*
 * Draws the attendance board and passes its taps to the attendance rules. The ten cells and the
 * milestone track both end up in one click handler, which claims the day and then redraws the
 * whole board. The popup keeps no claim state of its own, so each redraw asks the rules again.
 */
#include "ui/lobby/progression/attendance/UI_CheckOutPopup.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "framework/FormatText.h"
#include "framework/SoundManager.h"
#include "state/TimeManager.h"
#include "ui/lobby/progression/attendance/Attendance.h"
#include "ui/lobby/progression/common/UI_RewardTrack.h"

REGISTER_COMPONENT(UI_CheckOutPopup);

namespace {

UI_RewardTrack::Stop RewardOf(int day) {
    const Data::CheckOutData& row = Managers::Data().CheckOutDataDic.At(day);
    return {day, row.RewardItemId, row.MissionTarRewardItemValuegetValue, fmt::format("{0} 일", day),
            Attendance::StateOf(day)};
}

} // namespace

bool UI_CheckOutPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    BindEvent(
        Objects::BackgroundButton, [] { Managers::Sound().PlayButtonClick(); }, Press::Still);
    BindEvent(Objects::BackgroundButton, &UI_Popup::ClosePopupUI, Press::Still);
    BindObject<Days>();
    // Fills the cells before the first Refresh, which indexes them by day - 1.
    for (int day = 1; day <= Attendance::BOARD_DAYS; ++day) {
        _days.push_back(&Get<UI_ClaimCell>(static_cast<Days>(day - 1)));
        _days.back()->OnClaim.Subscribe(this, [this, day] { OnClickCheckOut(day); });
    }
    Get<UI_RewardTrack>(Objects::MilestoneTrack).OnClaim.Subscribe(this, [this](size_t index) {
        // The track reports a position from 0, so its first stop becomes day 15.
        OnClickCheckOut(Attendance::MILESTONES.at(index));
    });
    Refresh();
    return true;
}

void UI_CheckOutPopup::OnShow() {
    UI_Popup::OnShow();
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_CheckOutPopup::Refresh() {
    for (int day = 1; day <= Attendance::BOARD_DAYS; ++day) {
        const auto reward = RewardOf(day);
        _days[day - 1]->Show(reward.MaterialId, reward.Count, reward.Caption, reward.State);
    }

    std::vector<UI_RewardTrack::Stop> milestones;
    for (int day : Attendance::MILESTONES)
        milestones.push_back(RewardOf(day));
    // Attendance day 40 shows as 5, since the remainder starts again at 0 on each multiple of 35.
    const int monthlyCount = Managers::Time().AttendanceDay() % Attendance::CYCLE_DAYS;
    UI_RewardTrack& track = Get<UI_RewardTrack>(Objects::MilestoneTrack);
    track.Show(monthlyCount, milestones);
    // Must follow Show, which sets the same slider to a fraction of the three stops; this replaces
    // that with the count.
    track.SetBarValue(monthlyCount);
    GetText(Texts::DaysCountText).SetText(FormatText("UI_CheckOutPopup_DaysCountText", monthlyCount));
}

void UI_CheckOutPopup::OnClickCheckOut(int day) {
    Attendance::ClaimDay(day);
    Refresh();
}
