/*
 * Draws one mission's progress and claim state; a tap claims it and redraws the whole popup,
 * because a claim also moves the bonus tiers.
 */
#include "ui/lobby/progression/missions/UI_MissionItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/lobby/progression/missions/Missions.h"
#include "ui/lobby/progression/missions/UI_MissionPopup.h"

REGISTER_COMPONENT(UI_MissionItem);

void UI_MissionItem::SetInfo(const Data::MissionData& mission, UI_MissionPopup& screen) {
    _missionData = &mission;
    _missionPopup = &screen;
    Refresh();
}

// SetInfo must have run, since the mission pointer is null until then.
void UI_MissionItem::Refresh() {
    Show(*_missionData, Missions::Progress(_missionData->MissionTarget), Missions::StateOf(*_missionData));
}

void UI_MissionItem::OnClickGetButton() {
    if (!_missionPopup)
        return;
    Missions::ClaimMission(*_missionData);
    _missionPopup->Refresh();
}
