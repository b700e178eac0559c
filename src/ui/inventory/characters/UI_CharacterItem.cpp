#include "ui/inventory/characters/UI_CharacterItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "state/Character.h"
#include "ui/inventory/characters/UI_CharacterBuyPopup.h"
#include "ui/inventory/characters/UI_CharacterSelectPopup.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

REGISTER_COMPONENT(UI_CharacterItem);

bool UI_CharacterItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    BindImage<Images>();
    ClickEvent(GetNode(), Press::Shrinks).Subscribe(this, &UI_CharacterItem::OnClickCharacterItem);
    return true;
}

void UI_CharacterItem::Refresh() {
    GetImage(Images::CharacterImage).SetSprite(_character->Data.IconLabel);
    GetText(Texts::CharacterLevelValueText).SetText(fmt::format("Lv : {}", _character->Level));
    GetObject(Objects::SelectObject).SetActive(false);
    GetObject(Objects::EquipedObject).SetActive(_character->isCurrentCharacter);
    GetObject(Images::IsCharacterImage).SetActive(_character->isCurrentCharacter);
    GetObject(Objects::LockObject).SetActive(!_character->isActivityCharacter);
}

void UI_CharacterItem::OnClickCharacterItem() {
    auto* screen = GetNode().GetInParents<UI_CharacterSelectPopup>();
    Managers::Sound().PlayButtonClick();
    if (screen)
        screen->ShowSelectCharacterInfo(_character);
    // The lobby's unlock popup is filled for every character tapped, and stays hidden until the screen asks for it.
    if (const UI_LobbyScene* lobby = UI_LobbyScene::Find(); lobby && lobby->CharacterBuyPopupUI()) {
        lobby->CharacterBuyPopupUI()->SetSortOrder(UI_CharacterBuyPopup::SORT_ORDER);
        lobby->CharacterBuyPopupUI()->Setup(_character);
    }
    // Only a tap marks a cell: the screen opens with none marked, and every redraw clears the mark.
    GetObject(Objects::SelectObject).SetActive(true);
}
