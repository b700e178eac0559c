#pragma once

#include "data/ProgressionData.h"
#include "engine/core/Event.h"

namespace Data {
struct CreatureData;
}

// The account's two ladders, of stats and of DNA. Their rows are in the game state; on each, the first row that is
// not bought is marked as the next (IsUpgrade). Prices are the screen's business.
class UserUpgradeManager {
public:
    // For a new game: both ladders as their tables have them.
    void Init();

    // Marks both ladders and derives every character's stats again. Calling it twice adds nothing twice.
    void ChecktoIsUpgrade();
    // The game state's own rows, freshly marked.
    std::vector<Data::UserUpgradeData>& GetUserUpgradeAll();
    std::vector<Data::UserDNAUpgradeData>& GetUserDNAUpgradeAll();

    // Adds every bought stat upgrade to a character's copy of its row.
    void UserUpgradeToPlayer(Data::CreatureData& creature) const;

    // Each marks the row as bought and the one after it as next, applies it, shows a toast, saves and sends both
    // rows. An unknown id is logged and changes nothing.
    void CompleteUserUgrade(int dataId);
    void CompleteUserDNAUgrade(int dataId);

    Event<const Data::UserUpgradeData&> OnUserUpgradeCompleted;
    Event<const Data::UserDNAUpgradeData&> OnUserDNAUpgradeCompleted;

private:
    void UserDNAUpgrade();
};
