#pragma once

#include "ui/lobby/progression/common/UI_GoalItem.h"

class UI_MissionPopup;

namespace Data {
struct MissionData;
}

// One daily mission.
class UI_MissionItem : public UI_GoalItem {
public:
    // A claim has the screen redraw.
    void SetInfo(const Data::MissionData& mission, UI_MissionPopup& screen);
    void Refresh();

private:
    void OnClickGetButton() override;

    const Data::MissionData* _missionData = nullptr;
    Handle<UI_MissionPopup> _missionPopup;
};
