/*
 * Declares a row that pairs a pass with one entry of its table and derives its marks from the two.
 * The enumerations with a member for each track are reached by the track's number, so that one
 * loop can serve all the rewards.
 */
#pragma once

#include "framework/ui/UI_Base.h"
#include "ui/inventory/passes/Pass.h"

// One level of either pass, with its three rewards.
class UI_PassItem : public UI_Base {
public:
    bool Init() override;
    void SetInfo(Pass pass, const Pass::Row& row);
    void Refresh();

    bool IsReached() const { return _pass.Level() >= _row->AccountLevel; }
    bool HasOpenReward() const;

private:
    NESTED_ENUM(Objects, ReachedObject);
    NESTED_ENUM(Texts, AccountLevelValueText);
    // Each of these in the order of the tracks.
    NESTED_ENUM(RewardButtons, FreePassRewardButton, RarePassRewardButton, EpicPassRewardButton);
    NESTED_ENUM(RewardCounts, FreePassRewardItmeValueText, RarePassRewardItmeValueText, EpicPassRewardItmeValueText);
    NESTED_ENUM(RewardImages, FreePassRewardItmeImage, RarePassRewardItmeImage, EpicPassRewardItmeImage);
    NESTED_ENUM(RewardFrames, FreePassRewardFrame, RarePassRewardFrame, EpicPassRewardFrame);
    NESTED_ENUM(LockMarks, FreePassRewardLockObject, RarePassRewardLockObject, EpicPassRewardLockObject);
    NESTED_ENUM(OpenMarks, FreePassRewardOpenObject, RarePassRewardOpenObject, EpicPassRewardOpenObject);
    NESTED_ENUM(CompleteMarks, FreePassRewardCompleteObject, RarePassRewardCompleteObject,
                EpicPassRewardCompleteObject);

    // The track's member of one of the enumerations above.
    template <class E>
    static E Of(E first, Pass::Track track) {
        // `first` must be the free track's member: from FreePassRewardButton, Rare (1) leads to
        // RarePassRewardButton.
        return EnumAt(first, static_cast<int>(track));
    }
    void OnClickReward(Pass::Track track);

    Pass _pass{Pass::Kind::Account};
    // Not owned, and null until SetInfo, so the row it points to has to outlive this item.
    const Pass::Row* _row = nullptr;
};
