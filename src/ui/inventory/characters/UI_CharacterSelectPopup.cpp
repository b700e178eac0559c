/*
 * Runs the roster page around one character, held in _shown, with a view and three flags that
 * decide what is offered. Init builds the cells once; SetInfo then picks the character to open on
 * and must run before anything redraws, because Refresh dereferences _shown. A tapped cell comes
 * back through ShowSelectCharacterInfo. The handlers for views, levelling, evolving and equipping
 * change state first and then redraw the whole page through Refresh.
 */
#include "ui/inventory/characters/UI_CharacterSelectPopup.h"

#include "data/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/SortOrder.h"
#include "framework/ui/UIManager.h"
#include "state/GameManager.h"
#include "ui/inventory/CostSlot.h"
#include "ui/inventory/characters/CharacterGrowth.h"
#include "ui/inventory/characters/CharacterSheet.h"
#include "ui/inventory/characters/UI_CharacterBuyPopup.h"
#include "ui/inventory/characters/UI_CharacterItem.h"
#include "ui/inventory/equipment/UI_EquipmentPopup.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"
#include "ui/lobby/lobby/UI_UserInfoItem.h"

#include <algorithm>

REGISTER_COMPONENT(UI_CharacterSelectPopup);

namespace {

// The refusal gives only a reason, so the price is worked out again here. Gold and souls name the
// price of the next level, while the account-level text names the character's present level: one
// at level 7 reads 7.
std::string RefusalText(CharacterGrowth::LevelRefusal refusal, const Character& character) {
    const auto cost = CharacterGrowth::CostOfNextLevel(character);
    switch (refusal) {
    case CharacterGrowth::LevelRefusal::Gold: return fmt::format("골드부족 : {}", cost.Gold);
    case CharacterGrowth::LevelRefusal::AccountLevel: return fmt::format("유저레벨 부족 : {}", character.Level);
    default: return fmt::format("소울 : {}", cost.Souls);
    }
}

} // namespace

bool UI_CharacterSelectPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    Managers::UI().SetCanvas(GetNode(), false, SortOrder::SCENE + static_cast<int>(UI_LobbyScene::Layer::Page));
    BindObject<Objects>();
    BindButton<Buttons>();
    BindToggle<Toggles>();
    BindText<Texts>();
    BindImage<Images>();
    BindObject<Account>();
    // The button clicks, and so does the toggle that it turns on.
    BindEvent(Buttons::EnhanceButton, [this] {
        Managers::Sound().PlayButtonClick();
        OnClickView(View::Levels);
    });
    BindEvent(
        Toggles::EnhanceToggle, [this] { OnClickView(View::Levels); }, Press::Still);
    BindEvent(
        Toggles::UpgradeToggle, [this] { OnClickView(View::Stars); }, Press::Still);
    BindEvent(Buttons::ChracterInfoButton, &UI_CharacterSelectPopup::OnClickCharacterInfo);
    BindEvent(Buttons::ChracterDetailInfoButton, &UI_CharacterSelectPopup::OnClickCharacterInfo);
    BindEvent(Buttons::LevelUpButton, &UI_CharacterSelectPopup::OnClickLevelUpButton);
    BindEvent(Buttons::EvolutonButton, &UI_CharacterSelectPopup::OnClickEvolutonButton);
    BindEvent(Buttons::EquipButton, &UI_CharacterSelectPopup::OnClickEquipButton);
    BindEvent(Buttons::BuyCharacterButton, &UI_CharacterSelectPopup::OnClickBuyCharacter);
    BindEvent(Buttons::BackButton, &UI_CharacterSelectPopup::OnClickBackButton);
    // Needs the objects bound above, since the grid's content object becomes the parent of the
    // cells.
    SortCharacters();
    return true;
}

void UI_CharacterSelectPopup::OnShow() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
    if (UI_LobbyScene* lobby = UI_LobbyScene::Find())
        lobby->UserInfo().StemanaSetting(false);
}

void UI_CharacterSelectPopup::OnHide() {
    if (UI_LobbyScene* lobby = UI_LobbyScene::Find())
        lobby->UserInfo().StemanaSetting(true);
}

// Sorts a copy, so the game's own list keeps its order. Higher ids come first: 3, 1, 2 are laid
// out as 3, 2, 1. The cells share the characters with the game, so a later Refresh shows their
// changed state without new cells.
void UI_CharacterSelectPopup::SortCharacters() {
    auto roster = Managers::Game().Characters;
    std::sort(roster.begin(), roster.end(), [](const auto& a, const auto& b) { return a->DataId > b->DataId; });
    for (auto& character : roster)
        if (auto* cell = Managers::UI().MakeSubItem<UI_CharacterItem>(GetObject(Objects::CharacterItemContentObject),
                                                                      {}, false)) {
            cell->SetInfo(std::move(character));
            _cells.push_back(cell);
        }
}

void UI_CharacterSelectPopup::SetInfo() {
    const auto current = Managers::Game().CurrentCharacter();
    // Without a current character the page opens on the first of the game's own list, which need
    // not be the first cell of the grid. An empty list makes at() throw.
    ShowSelectCharacterInfo(current ? current : Managers::Game().Characters.at(0));
    // These two replace what ShowSelectCharacterInfo has just set as if for a tap, so they must
    // follow it, and the second Refresh brings them to the page.
    _offersPanels = false;
    _showsTableStats = true;
    Refresh();
}

void UI_CharacterSelectPopup::ShowSelectCharacterInfo(std::shared_ptr<Character> character) {
    _shown = std::move(character);
    // Equipping is offered for an unlocked character that is not yet current. All the flags are
    // set before Refresh, which reads them.
    _showsEquip = _shown->isActivityCharacter && !_shown->isCurrentCharacter;
    _offersPanels = true;
    _showsTableStats = false;
    Get<Animator>(Objects::Portrait).Play("Enter");
    Refresh();
}

void UI_CharacterSelectPopup::Refresh() {
    using enum CharacterSheet::Stats;
    // The table's stats need both the flag and a current character, so a page opened on the
    // fallback character shows levelled ones.
    const bool isTable = _showsTableStats && _shown->isCurrentCharacter;
    Get<CharacterSheet>(Objects::ContentObject).Show(*_shown, isTable ? Table : Levelled);
    // Redrawing also clears the mark of the tapped cell, which is why the cell sets it after its
    // call to ShowSelectCharacterInfo.
    for (UI_CharacterItem* cell : _cells)
        cell->Refresh();
    ShowView();
    ShowCosts();
    ShowAccount();
}

void UI_CharacterSelectPopup::ShowAccount() {
    const GameManager& game = Managers::Game();
    GetText(Texts::UserLevelText).SetText(std::to_string(game.UserLevel));
    GetText(Texts::DiaValueText).SetText(std::to_string(game.Dia()));
    GetText(Texts::GoldValueText).SetText(std::to_string(game.Gold()));
    UI_UserInfoItem::ShowExperience(Get<Slider>(Account::UserExpSliderObject));
}

// On the roster a locked character offers only the unlock button, and a tapped, unlocked one that
// is not current offers both enhance and equip. An unlocked current character offers none of the
// three as the page opens.
void UI_CharacterSelectPopup::ShowView() {
    const bool isRoster = _view == View::Roster;
    const bool isUnlocked = _shown->isActivityCharacter;
    GetObject(Objects::CharacterRosterObject).SetActive(isRoster);
    GetObject(Buttons::BuyCharacterButton).SetActive(isRoster && !isUnlocked);
    GetObject(Buttons::EnhanceButton).SetActive(isRoster && isUnlocked && _offersPanels);
    GetObject(Buttons::EquipButton).SetActive(isRoster && _showsEquip);

    GetObject(Objects::CharacterEnhancePanelObject).SetActive(!isRoster);
    GetToggle(_view == View::Stars ? Toggles::UpgradeToggle : Toggles::EnhanceToggle).SetIsOn(true);
    GetObject(Objects::CharacterEnhanceContentObject).SetActive(_view == View::Levels);
    GetObject(Buttons::LevelUpButton).SetActive(_view == View::Levels);
    GetObject(Objects::CharacterUpgradeContentObject).SetActive(_view == View::Stars);

    const bool hasAllStars = _shown->Star >= CharacterGrowth::MAX_STAR;
    GetObject(Buttons::EvolutonButton).SetActive(_view == View::Stars && !hasAllStars);
}

void UI_CharacterSelectPopup::ShowCosts() {
    // A grey button still takes taps, so that it can say what is missing.
    const auto light = [this](Buttons button, bool isReady) {
        GetImage(button).SetSprite(isReady ? "Button_Gold" : "Button_Grey");
    };
    const auto cost = CharacterGrowth::CostOfNextLevel(*_shown);
    Get<CostSlot>(Objects::EnhanceCostGold).Show(Define::ID_GOLD, cost.Gold);
    // The level-up spends souls, but the slot shows the character's own material and what is held of it.
    Get<CostSlot>(Objects::EnhanceCostMaterial).Show(_shown->Data.LevelUpItem, cost.Souls);
    // CheckLevelUp yields a refusal, so an empty result means that the level can be bought.
    light(Buttons::LevelUpButton, !CharacterGrowth::CheckLevelUp(*_shown));

    const int held = CharacterGrowth::EvolutionItemsHeld(*_shown);
    const int need = CharacterGrowth::CostOfNextStar(*_shown);
    const Data::MaterialData& material = Managers::Data().MaterialDic.At(_shown->Data.EvolutionItem);
    GetImage(Images::UpgradeCostMaterialImage).SetSprite(material.SpriteName);
    GetText(Texts::UpgradeCostMaterialNameText).SetTextId(material.NameTextID);
    Label& count = GetText(Texts::UpgradeCostMaterialValueText);
    // A character with every star needs nothing more, and the need reads empty.
    count.SetText(_shown->Star >= CharacterGrowth::MAX_STAR ? "" : fmt::format("x {}/{}", held, need));
    // Holding 3 of 5 reads "x 3/5" in red, 5 of 5 in white.
    count.SetColor(held >= need ? Colors::WHITE : Colors::RED);
    light(Buttons::EvolutonButton, CharacterGrowth::CanEvolve(*_shown));
}

void UI_CharacterSelectPopup::Celebrate(bool showsTableStats) {
    _showsTableStats = showsTableStats;
    Get<Animator>(Objects::Portrait).Play("Celebrate");
    Refresh();
}

void UI_CharacterSelectPopup::OnClickView(View view) {
    Managers::Sound().PlayButtonClick();
    _view = view;
    Refresh();
}

void UI_CharacterSelectPopup::OnClickCharacterInfo() {
    // Flips each group on its own, so the two change places only if one starts shown and the other
    // hidden; nothing here sets that start.
    for (Objects group : {Objects::CharacterInfoGroup, Objects::CharacterDetailInfoGroup})
        GetObject(group).SetActive(!GetObject(group).IsActive());
}

void UI_CharacterSelectPopup::OnClickLevelUpButton() {
    Managers::Sound().PlayButtonClick();
    if (const auto refusal = CharacterGrowth::LevelUp(*_shown)) {
        Managers::UI().ShowToast(RefusalText(*refusal, *_shown));
        return;
    }
    // Has to come before ShowLevelAlone, because its Refresh draws the sheet anew.
    Celebrate();
    // Until the next redraw the level reads alone, without the account's beside it.
    Get<CharacterSheet>(Objects::ContentObject).ShowLevelAlone(*_shown);
}

void UI_CharacterSelectPopup::OnClickEvolutonButton() {
    Managers::Sound().PlayButtonClick();
    // Handing the flag back keeps the kind of stats on show: the table's after an equip, the
    // levelled ones after a level-up.
    if (CharacterGrowth::Evolve(*_shown))
        Celebrate(_showsTableStats);
}

void UI_CharacterSelectPopup::OnClickEquipButton() {
    // Must come before Celebrate, whose Refresh gives the table's stats to a current character
    // alone.
    CharacterGrowth::MakeCurrent(*_shown);
    Celebrate(true);
}

// The lobby's unlock popup was filled by the tap that showed this character.
void UI_CharacterSelectPopup::OnClickBuyCharacter() {
    if (const UI_LobbyScene* lobby = UI_LobbyScene::Find(); lobby && lobby->CharacterBuyPopupUI())
        lobby->CharacterBuyPopupUI()->GetNode().SetActive(true);
}

// Goes back in two steps: from a panel to the roster, and from the roster out of the page.
// OnClickView plays the click and redraws, so the first branch plays none itself and sets
// _showsEquip ahead of the call.
void UI_CharacterSelectPopup::OnClickBackButton() {
    if (_view != View::Roster) {
        // Back from the panels offers the equip button, even for the current character.
        _showsEquip = true;
        return OnClickView(View::Roster);
    }
    Managers::Sound().PlayButtonClick();
    ClosePopupUI();
    UI_EquipmentPopup::RefreshTab();
}
