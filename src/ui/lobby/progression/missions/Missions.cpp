/*
 * Works out from the player's mission records which daily missions and bonus tiers are ahead,
 * ready or claimed, and pays those that are ready. Nothing is cached: each query reads the tables
 * and the records in GameManager again. Claiming a mission raises the DailyComplete counter, and
 * that counter is what the tiers are measured against.
 */
#include "ui/lobby/progression/missions/Missions.h"

#include "data/DataManager.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "state/SignedIn.h"

using Define::MissionTarget;

namespace {

// Element n is the flag that marks tier n as claimed on the DailyComplete record. The array's
// length also caps the tiers in BonusTiers.
constexpr std::array TIER_FLAGS{&MissionInfo::IsRewarded, &MissionInfo::IsRewarded2, &MissionInfo::IsRewarded3};

std::vector<const Data::MissionData*> RowsOf(Define::MissionType type) {
    std::vector<const Data::MissionData*> rows;
    for (const auto& [id, row] : Managers::Data().MissionDataDic)
        if (row.MissionType == type)
            rows.push_back(&row);
    return rows;
}

MissionInfo* RecordOf(MissionTarget target) {
    return Managers::Game().DicMission.Find(target);
}

// The target must have a record. Callers have either just found it or seen a state other than
// Ahead, which is what a missing record gives.
void Upload(MissionTarget target) {
    if (WebManager* web = WebIfSignedIn())
        web->MissionUpdateFromWebServerDB(target, *RecordOf(target));
}

} // namespace

std::vector<const Data::MissionData*> Missions::Daily() {
    return RowsOf(Define::MissionType::Daily);
}

std::vector<const Data::MissionData*> Missions::BonusTiers() {
    auto tiers = RowsOf(Define::MissionType::DailyBonus);
    tiers.resize(std::min(tiers.size(), TIER_FLAGS.size()));
    return tiers;
}

int Missions::Progress(MissionTarget target) {
    const MissionInfo* record = RecordOf(target);
    return record ? record->Progress : 0;
}

ClaimState Missions::StateOf(const Data::MissionData& mission) {
    const MissionInfo* record = RecordOf(mission.MissionTarget);
    return record ? Claim::StateOf(record->Progress >= mission.MissionTargetValue, record->IsRewarded)
                  : ClaimState::Ahead;
}

ClaimState Missions::StateOfTier(size_t tier) {
    const auto tiers = BonusTiers();
    const MissionInfo* counter = RecordOf(MissionTarget::DailyComplete);
    if (!counter || tier >= tiers.size())
        return ClaimState::Ahead;
    const auto isReached = [&](const Data::MissionData* row) { return counter->Progress >= row->MissionTargetValue; };
    // With targets of 2, 4 and 6 and a counter at 4, tiers 0 and 1 are reached and tier 2 is not.
    // Lower tiers need to be reached, not claimed.
    return Claim::StateOf(std::all_of(tiers.data(), tiers.data() + tier + 1, isReached), counter->*TIER_FLAGS[tier]);
}

bool Missions::HasAnyToClaim() {
    for (size_t tier = 0; tier < TIER_FLAGS.size(); ++tier)
        if (StateOfTier(tier) == ClaimState::Ready)
            return true;
    const auto missions = Daily();
    return std::any_of(missions.begin(), missions.end(), [](auto* row) { return StateOf(*row) == ClaimState::Ready; });
}

void Missions::ClaimMission(const Data::MissionData& mission) {
    if (StateOf(mission) != ClaimState::Ready)
        return;
    // Marked before the upload, so that the record sent already says that it is claimed.
    RecordOf(mission.MissionTarget)->IsRewarded = true;
    Upload(mission.MissionTarget);
    // Without a counter record the mission still pays, but no tier comes closer.
    if (MissionInfo* counter = RecordOf(MissionTarget::DailyComplete)) {
        counter->Progress = AddCount(counter->Progress, 1);
        Upload(MissionTarget::DailyComplete);
    }
    Claim::Pay(Define::ID_SEASONPASS, mission.RewardValue);
}

void Missions::ClaimTier(size_t tier) {
    if (StateOfTier(tier) != ClaimState::Ready)
        return;
    RecordOf(MissionTarget::DailyComplete)->*TIER_FLAGS[tier] = true;
    Upload(MissionTarget::DailyComplete);
    // StateOfTier gives Ahead for a tier beyond the table, so the index is in range here.
    const Data::MissionData& row = *BonusTiers()[tier];
    Claim::Pay(row.ClearRewardItmeId, row.RewardValue);
}

void Missions::UploadFinished() {
    for (const Data::MissionData* mission : Daily())
        if (StateOf(*mission) != ClaimState::Ahead)
            Upload(mission->MissionTarget);
}
