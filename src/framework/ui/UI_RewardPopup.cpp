/*
 * Lists received rewards as cells and, when its background is tapped, hides itself, runs the
 * caller's callback, saves the game and sends the user's record. The same panel is used again, so
 * SetInfo replaces what the last showing left: the cells, the callback and the scroll position.
 */
#include "framework/ui/UI_RewardPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/ScrollView.h"
#include "framework/Extension.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UI_MaterialItem.h"
#include "net/WebManager.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(UI_RewardPopup);

namespace {

// Above every stacked panel of the lobby.
constexpr int ORDER = 100;

} // namespace

bool UI_RewardPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindEvent(Buttons::BackgroundButton, &UI_RewardPopup::OnClickBackgroundButton, Press::Still);
    return true;
}

void UI_RewardPopup::OnShow() {
    UI_Popup::OnShow();
    // UI_Popup::Init asked for a stacked canvas; this puts the panel at SortOrder::POPUPS + 100
    // instead.
    SetPopupOrder(ORDER);
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_RewardPopup::SetInfo(std::vector<std::string> spriteNames, std::vector<int> counts,
                             std::function<void()> onClosed) {
    Init();
    _onClosed = std::move(onClosed);
    // exchange returns the old flag, so the sound plays for the first SetInfo of this panel and
    // not for later ones.
    if (!std::exchange(_hasShownRewards, true))
        Managers::Sound().Play(Define::Sound::Effect, "PopupOpen_Reward");

    Node& content = GetObject(Objects::RewardItemScrollContentObject);
    Extension::DestroyChilds(content);
    for (size_t i = 0; i < std::min(spriteNames.size(), counts.size()); ++i)
        if (auto* cell = Managers::UI().MakeSubItem<UI_MaterialItem>(content))
            cell->SetInfo(spriteNames[i], counts[i]);
    Get<ScrollView>(Objects::RewardItemScrollView).SetPosition(0);
}

Task<> UI_RewardPopup::OnClickBackgroundButton() {
    Managers::Sound().PlayPopupClose();
    GetNode().SetActive(false);
    // The callback may show the panel again, with a callback of its own.
    const auto onClosed = std::exchange(_onClosed, nullptr);
    if (onClosed)
        onClosed();
    // Saved after the callback, so that what it changed in the game is saved too.
    Managers::Game().SaveGame();
    auto update = Managers::Web().UserBasicUpdateFromWebServer();
    co_await update;
}
