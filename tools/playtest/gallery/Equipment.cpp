/*
 * Both entries give the player the same stock of gear and materials, open the equipment tab and
 * walk through it by script. One follows an item's details, the other a merge from empty to
 * finished.
 */
#include "playtest/Gallery.h"

namespace {

// The best spare item is a starred maul, and there are bows enough to merge.
void OpenTab(Playtest& game) {
    game.Execute(R"(
        give-gear S00109
        give-gear N40207
        give-gear N20203 3
        give-gear N00101 9
        give 50001 50000
        give 50301 40
        tap EquipmentToggle
        run 0.5)");
}

} // namespace

GALLERY("Equipment") {
    OpenTab(game);
    gallery.Save("Tab");
    game.Execute("tap EquipInventoryObject/*[0]\n tap LevelupButton\n tap LevelupButton\n run 1");
    gallery.Save("Info");
    game.Execute("tap EquipmentResetButton\n run 0.5");
    gallery.Save("Reset");
    game.Execute("tap DowngradeTapToggle\n run 0.5");
    gallery.Save("Downgrade");
}

GALLERY("Merge") {
    OpenTab(game);
    game.Execute("tap MergeButton\n run 0.5");
    gallery.Save("Empty");
    // After sorting, the same position is tapped three times in all: twice for the half-filled
    // picture and once more below to complete the merge.
    game.Execute(R"(
        tap SortButton2
        tap EquipInventoryScrollContentObject/*[4]
        tap EquipInventoryScrollContentObject/*[4]
        run 0.5)");
    gallery.Save("Choosing");
    game.Execute("tap EquipInventoryScrollContentObject/*[4]\n run 0.5");
    gallery.Save("Ready");
    // Waiting for the popup fixes the start of the animation, so the pictures fall 0.5, 1 and 2.5
    // seconds after it appears.
    game.Execute("tap MergeButton\n wait UI_MergeResultPopup\n run 0.5");
    gallery.Save("Gathering");
    game.Run(0.5f);
    gallery.Save("Burst");
    game.Run(1.5f);
    gallery.Save("Result");
    game.Execute("tap BackgroundButton\n tap MergeAllButton\n wait UI_MergeAllResultPopup\n run 2");
    gallery.Save("All");
}
