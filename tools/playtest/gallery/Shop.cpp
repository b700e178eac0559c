/*
 * The shop, its passes and the warden screens are visited by tapping through them, with a picture
 * after each script. Within an entry the steps share one session, so later scripts rely on the
 * popups, currency and purchases left by earlier ones. Where no tap leads to a state, the entry
 * sets the game's data directly.
 */
#include "data/DataManager.h"
#include "engine/widgets/ScrollView.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "playtest/Gallery.h"
#include "state/GameManager.h"
#include "ui/inventory/shop/UI_DailyShopItem.h"

namespace {

// The half second comes on top of any run in the script, so a script ending in "run 0.6" is
// pictured after 1.1 seconds.
void SaveAfter(Playtest& game, Gallery& gallery, std::string_view script, std::string_view name) {
    game.Execute(script);
    game.Run(0.5f);
    gallery.Save(name);
}

} // namespace

GALLERY("Shop") {
    SaveAfter(game, gallery, "tap ShopToggle", "Chests");
    game.Execute("tap FreeDiaButton\nsettle");
    auto& page = *game.WaitFor("UI_ShopPopup").GetInChildren<ScrollView>();
    // Progress is a fraction of the scroll range, so 0.6 is a little past the middle and 1 is the
    // end.
    page.SetProgress(0.6f);
    SaveAfter(game, gallery, "", "Gifts");
    page.SetProgress(1);
    SaveAfter(game, gallery, "", "Gold");
    SaveAfter(game, gallery, "tap CommonGachaListButton", "Odds");
}

GALLERY("Shop_Chest") {
    // Counting the runs and the added half seconds, the first three pictures come 1.1, 1.8 and 3.4
    // seconds after the tap.
    SaveAfter(game, gallery, "give 50203 10\ntap ShopToggle\ntap AdvancedGachaOpenTenButton\nrun 0.6", "1Rattle");
    SaveAfter(game, gallery, "run 0.2", "2Burst");
    SaveAfter(game, gallery, "run 1.1", "3Lights");
    SaveAfter(game, gallery, "wait ConfirmButton\nrun 1", "4Ten");
    SaveAfter(game, gallery, "tap ResultsContentScrollObject/UI_EquipItem", "5Details");
    // The details lie over the results and have to be closed before the confirm button can be
    // tapped.
    game.Tap("UI_GachaEquipmentInfoPopup/BackgroundButton");
    SaveAfter(game, gallery, "tap ConfirmButton\ntap AdvancedGachaOpenButton\ntap SkipButton", "6One");
}

GALLERY("Shop_TopUp") {
    SaveAfter(game, gallery, "tap StaminaButton", "Stamina");
    SaveAfter(game, gallery, "tap UI_StaminaChargePopup/BackgroundButton\ntap DiaButton", "Diamonds");
}

// Two pieces that no screen uses.
GALLERY("Shop_Spare") {
    Managers::UI().ShowPopupUI<UI_Popup>("UI_PickupGachaInfoPopup");
    // The cell is placed inside the popup's body, so the popup has to be shown first.
    auto* cell = Managers::UI().MakeSubItem<UI_DailyShopItem>(game.WaitFor("UI_PickupGachaInfoPopup/Body"), {}, false);
    const int id = Define::ID_WEAPON_SCROLL;
    Managers::Game().DicDailyShopMaterialData[id] = {id};
    cell->SetInfo(Managers::Data().MaterialDic.At(id));
}

GALLERY("Pass") {
    SaveAfter(game, gallery, "tap SeasonPassButton", "Season");
    // The pass is switched on in the data, without a purchase, before its page opens.
    Managers::Game().AccountRarePass = true;
    SaveAfter(game, gallery,
              "tap UI_SeasonPassPopup/BackButton\ntap AccountPassButton\ntap FreePassRewardButton\nsettle", "Account");
}

GALLERY("Wardens") {
    game.Execute("tap EquipmentToggle\ntap CharacterButton");
    // The materials and gold are handed out before the level and star upgrades that follow.
    SaveAfter(game, gallery, "give 50401 45\ngive 50001 90000", "1Roster");
    SaveAfter(game, gallery, "tap EquipedObject\ntap EnhanceButton\ntap LevelUpButton\nrun 0.5", "2Levels");
    SaveAfter(game, gallery, "tap UpgradeToggle\ntap EvolutonButton\nrun 0.5", "3Stars");
    game.Tap("UI_CharacterSelectPopup/BackButton");
    SaveAfter(game, gallery, "tap UI_CharacterItem[3]\ntap ChracterDetailInfoButton", "4Profile");
    SaveAfter(game, gallery, "tap BuyCharacterButton", "5Unlock");
}
