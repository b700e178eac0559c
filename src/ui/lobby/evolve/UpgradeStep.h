#pragma once

#include <string>

namespace Data {
struct UserDNAUpgradeData;
struct UserUpgradeData;
} // namespace Data

// A row of either upgrade ladder, in the words and terms that the evolve tab shows. It is a snapshot.
struct UpgradeStep {
    // The next step is Ready once the account has its level; a later one whose level is reached is Waiting.
    enum class State { Locked, Waiting, Ready, Bought };

    // Both mark the row as activated once the account has its level.
    static UpgradeStep Of(Data::UserUpgradeData& row);
    static UpgradeStep Of(Data::UserDNAUpgradeData& row);

    // Holding the price is enough.
    bool IsAffordable() const;
    // False unless the step is ready and affordable. A step of gold sends its ladder to the server either way.
    bool Buy();

    int Id = 0;
    int Level = 0;
    State Status = State::Locked;
    std::string Sprite;
    std::string Title;
    // What the ladder shows under the title, and the two lines of the details.
    std::string Summary;
    std::string Effect;
    std::string Note;
    // The price: a material, how many, and that number as it is written.
    int MaterialId = 0;
    int Price = 0;
    std::string PriceText;
};
