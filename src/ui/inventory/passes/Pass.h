#pragma once

#include "data/ProgressionData.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

struct PassClearInfo;

// The rules of the account pass or of the season pass, over the live game state. Each level of a pass has a reward on
// three tracks; the free one is everybody's, and the other two have to be owned.
class Pass {
public:
    enum class Kind { Account, Season };
    NESTED_ENUM(Track, Free, Rare, Epic);
    enum class State { Locked, Open, Claimed };
    using Row = Data::AccountPassData;

    explicit Pass(Kind kind) : _isSeason(kind == Kind::Season) {}

    static MaterialAmount RewardOf(const Row& row, Track track);

    std::vector<const Row*> Rows() const;
    // The level that the player has reached.
    int Level() const;
    bool Owns(Track track) const;
    State StateOf(const Row& row, Track track) const;
    // Whether some reward of the table is open. A row that no record names yet is unclaimed.
    bool HasAnyToClaim() const;
    // Grants the reward, saves and sends. False, and nothing changes, unless it is open.
    bool Claim(const Row& row, Track track) const;

private:
    const PassClearInfo* FindRecord(int level) const;

    bool _isSeason;
};
