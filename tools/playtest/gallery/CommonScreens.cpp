/*
 * Shared pieces of the interface are shown outside their usual screens: the kit's showcase, the
 * common popups, the toast and the scene change. Most of them are laid over a plain lobby
 * background built from markup, which also offers a grid for cells.
 */
#include "data/DataManager.h"
#include "engine/scene/Template.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"
#include "framework/scenes/LoadingManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UI_InsufficientPopup.h"
#include "framework/ui/UI_MaterialItem.h"
#include "framework/ui/UI_RewardPopup.h"
#include "playtest/Gallery.h"

namespace {

// The lobby's picture, with a grid to put cells in.
Node& ShowGround() {
    constexpr std::string_view GROUND = R"(
        <Canvas><Image sprite="Lobby_Background" mode="Cover"/><Grid name="Cells" padding="0 600" spacing="20"/></Canvas>)";
    return *Template("Ground", GROUND).Instantiate();
}

} // namespace

GALLERY_ALONE("Sheet_Kit") {
    Managers::Resource().Instantiate("Showcase_Kit");
    game.Run(0.5f);
    gallery.Save("Parts");
    Managers::Resource().Instantiate("Showcase_Popup");
    game.Run(0.5f);
    gallery.Save("Popup");
}

GALLERY_ALONE("Common_Reward") {
    ShowGround();
    Managers::UI().ShowPopupUI<UI_RewardPopup>()->SetInfo({"Gold_Icon", "Dia_Icon", "Exp_Icon"}, {1500, 200, 40});
}

GALLERY_ALONE("Common_Insufficient") {
    ShowGround();
    Managers::UI().ShowPopupUI<UI_InsufficientPopup>()->SetInfo("Dia_Icon", 250);
}

GALLERY_ALONE("Common_ToolTip") {
    Node& ground = ShowGround();
    // The last two digits of the id serve as the number passed to the cell, so 50203 would pass 3
    // and the cells differ without a table of amounts.
    for (const auto& [id, material] : Managers::Data().MaterialDic)
        Managers::UI().MakeSubItem<UI_MaterialItem>(ground.Require("Cells"))->SetInfo(material, ground, id % 100);
    // Indexes count from zero, so this taps the twelfth info button.
    game.Tap("MaterialInfoButton[11]");
}

GALLERY_ALONE("Common_Toast") {
    ShowGround();
    Managers::UI().ShowToastManualClose(Managers::GetText("UI_InsufficientPopup_GoDiamondsText"));
}

GALLERY_ALONE("Common_SceneChange") {
    ShowGround();
    Managers::Resource().Instantiate("SceneChangeAnimation_Out");
    game.Run(0.5f);
    gallery.Save("Enter");
    // The first animation has to be gone before the second starts, or both would be in the next
    // picture.
    game.WaitUntilGone("SceneChangeAnimation_Out");
    Managers::Resource().Instantiate("SceneChangeAnimation_In");
    game.Run(0.45f);
    gallery.Save("Leave");
    Managers::Loading().Show();
    Managers::Loading().SetProgress(0.62f);
    gallery.Save("Loading");
}
