/*
 * Places up to three rewards on a bar at equal distances and passes on which one was tapped.
 */
#include "ui/lobby/progression/common/UI_RewardTrack.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Slider.h"

REGISTER_COMPONENT(UI_RewardTrack);

namespace {

// How many stops lie behind, with the part of the way to the next as the fraction.
float StopsPassed(int progress, const std::vector<UI_RewardTrack::Stop>& stops) {
    // With goals 15, 20 and 30, a progress of 17 passes one stop and is 2 of 5 on the way to the
    // next, giving 1.4. The divisor stays above zero for progress from 0 up, even if two goals are
    // equal.
    float passed = 0;
    int start = 0;
    for (const auto& stop : stops) {
        if (progress < stop.Goal)
            return passed + static_cast<float>(progress - start) / static_cast<float>(stop.Goal - start);
        start = stop.Goal;
        ++passed;
    }
    return passed;
}

} // namespace

bool UI_RewardTrack::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindObject<Cells>();
    for (size_t i = 0; i < STOPS; ++i)
        Cell(i).OnClaim.Subscribe(this, [this, i] { OnClaim.Raise(i); });
    return true;
}

void UI_RewardTrack::Show(int progress, const std::vector<Stop>& stops) {
    // Dividing by the three places turns 1.4 into about 0.47 of the bar.
    Get<Slider>(Objects::TrackSliderObject).SetValue(StopsPassed(progress, stops) / STOPS);
    for (size_t i = 0; i < STOPS; ++i) {
        Cell(i).GetNode().SetActive(i < stops.size());
        if (i < stops.size())
            Cell(i).Show(stops[i].MaterialId, stops[i].Count, stops[i].Caption, stops[i].State);
    }
}

void UI_RewardTrack::SetBarValue(int value) {
    Get<Slider>(Objects::TrackSliderObject).SetValue(static_cast<float>(value));
}
