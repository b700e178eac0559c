#pragma once

#include "framework/ui/UI_Popup.h"

#include <memory>

class Character;
class UI_CharacterItem;

// The page of the roster, where a character is looked at, chosen, levelled, evolved or unlocked. It lies under the
// lobby's info bar, which shows souls in place of stamina meanwhile.
class UI_CharacterSelectPopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;
    void OnHide() override;

    // Shows the current character.
    void SetInfo();
    void ShowSelectCharacterInfo(std::shared_ptr<Character> character);

private:
    // What fills the lower half of the page.
    enum class View { Roster, Levels, Stars };

    NESTED_ENUM(Objects, ContentObject, Portrait, CharacterRosterObject, CharacterItemContentObject,
                CharacterEnhancePanelObject, CharacterEnhanceContentObject, CharacterUpgradeContentObject,
                CharacterInfoGroup, CharacterDetailInfoGroup, EnhanceCostGold, EnhanceCostMaterial);
    NESTED_ENUM(Buttons, EnhanceButton, LevelUpButton, EvolutonButton, EquipButton, BackButton, BuyCharacterButton,
                ChracterDetailInfoButton, ChracterInfoButton);
    NESTED_ENUM(Toggles, EnhanceToggle, UpgradeToggle);
    NESTED_ENUM(Texts, UpgradeCostMaterialNameText, UpgradeCostMaterialValueText, UserLevelText, DiaValueText,
                GoldValueText);
    NESTED_ENUM(Images, UpgradeCostMaterialImage);
    NESTED_ENUM(Account, UserExpSliderObject);

    void SortCharacters();
    void Refresh();
    void ShowView();
    void ShowCosts();
    void ShowAccount();
    // After a level-up the stats read as levelled, after an equip as the table gives them.
    void Celebrate(bool showsTableStats = false);

    void OnClickView(View view);
    void OnClickCharacterInfo();
    void OnClickLevelUpButton();
    void OnClickEvolutonButton();
    void OnClickEquipButton();
    void OnClickBuyCharacter();
    void OnClickBackButton();

    std::shared_ptr<Character> _shown;
    // The page opens on the current character's stats as the table gives them; a tap on a cell shows them levelled.
    bool _showsTableStats = false;
    // Set by a tap on a cell, and by the way back from the panels; making a character current leaves it.
    bool _showsEquip = false;
    // The way into the panels is hidden as the page opens, until a cell is tapped.
    bool _offersPanels = false;
    std::vector<UI_CharacterItem*> _cells;
    View _view = View::Roster;
};
