/*
 * Builds the mission rows once, in Init, and from then on only redraws them. The first showing, a
 * row's claim and a tier's claim all end in Refresh, which asks Missions for every state again.
 * The popup keeps no progress of its own, only handles to its rows.
 */
#include "ui/lobby/progression/missions/UI_MissionPopup.h"

#include "engine/core/WallClock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "ui/lobby/progression/common/UI_RewardTrack.h"
#include "ui/lobby/progression/missions/Missions.h"
#include "ui/lobby/progression/missions/UI_MissionItem.h"

REGISTER_COMPONENT(UI_MissionPopup);

namespace {

std::string TimeUntilMidnight() {
    const WallTime now = WallClock::Now();
    // The start of tomorrow less the present time, both local. At 21:30 this shows "2 : 30";
    // minutes are not padded, so at 21:55 it shows "2 : 5".
    const std::chrono::hh_mm_ss left(WallClock::LocalDay(now) + std::chrono::days(1) - WallClock::ToLocal(now));
    return fmt::format("{} : {}", left.hours().count(), left.minutes().count());
}

} // namespace

bool UI_MissionPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    BindEvent(Objects::BackgroundButton, &UI_Popup::ClosePopupUI, Press::Still);
    Get<UI_RewardTrack>(Objects::DailyBonusTrack).OnClaim.Subscribe(this, &UI_MissionPopup::OnClickMissonBonusReward);
    // The rows have to exist before Refresh, which goes through them.
    MakeRows();
    Refresh();
    return true;
}

void UI_MissionPopup::OnShow() {
    UI_Popup::OnShow();
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_MissionPopup::MakeRows() {
    for (const Data::MissionData* mission : Missions::Daily()) {
        if (auto* row = Managers::UI().MakeSubItem<UI_MissionItem>(GetObject(Objects::DailyMissionScrollObject))) {
            row->SetInfo(*mission, *this);
            _rows.emplace_back(row);
        }
    }
    // Goes by the rows that were made, not by the missions in the table.
    GetObject(Objects::EmptyObject).SetActive(_rows.empty());
}

void UI_MissionPopup::Refresh() {
    GetText(Texts::DailyMissionRemainingTimeText).SetText(TimeUntilMidnight());
    ShowBonusTiers();
    for (const Handle<UI_MissionItem>& row : _rows)
        row->Refresh();
    // Every redraw sends the finished rows again, claimed ones included.
    Missions::UploadFinished();
}

void UI_MissionPopup::ShowBonusTiers() {
    std::vector<UI_RewardTrack::Stop> stops;
    // The size is read before the new stop is added, so it is the tier's own index: 0 for the
    // first, 1 for the second.
    for (const Data::MissionData* tier : Missions::BonusTiers())
        stops.push_back({tier->MissionTargetValue, tier->ClearRewardItmeId, tier->RewardValue,
                         std::to_string(tier->MissionTargetValue), Missions::StateOfTier(stops.size())});
    const int claimed = Missions::Progress(Define::MissionTarget::DailyComplete);
    Get<UI_RewardTrack>(Objects::DailyBonusTrack).Show(claimed, stops);
    GetText(Texts::DailyMissionCountText).SetText(std::to_string(claimed));
}

void UI_MissionPopup::OnClickMissonBonusReward(size_t tier) {
    // The claim comes before the redraw, so that the track shows the tier's new state.
    Missions::ClaimTier(tier);
    Refresh();
}
