#pragma once

#include "framework/ui/UI_Scene.h"
#include "ui/lobby/lobby/LobbyTab.h"

class UI_BattlePopup;
class UI_CharacterBuyPopup;
class UI_CharacterSelectPopup;
class UI_ChallengePopup;
class UI_EquipmentInfoPopup;
class UI_EquipmentPopup;
class UI_EquipmentResetPopup;
class UI_MergePopup;
class UI_MergeResultPopup;
class UI_Popup;
class UI_RewardPopup;
class UI_ShopPopup;
class UI_EvolvePopup;
class UI_UserInfoItem;

// So many of one material.
struct MaterialAmount {
    int Id = 0;
    int Count = 0;
};

// The lobby's frame: the sky, the info bar and the five tabs. It opens its panels once and keeps them on the popup
// stack for the life of the scene, so they are shown and hidden but never closed. Choosing a tab hides them all.
class UI_LobbyScene : public UI_Scene {
public:
    NESTED_ENUM(Tab, Shop, Equipment, Battle, Challenge, Evolve);

    // Where a panel lies. A tab's is under both bars, a page covers the tab bar only, and a popup covers everything.
    enum class Layer { Tab = 1, Page = 3, Popup };

    // Null in any other scene. The three functions after it are safe to call there, and after an await.
    static UI_LobbyScene* Find();
    // Shows the reward panel with these sprites and counts, side by side. It grants nothing.
    static void ShowRewards(const std::vector<std::string>& spriteNames, const std::vector<int>& counts);
    // Grants each through GameManager::ExchangeMaterial and shows them. An unknown id is logged and left out.
    static void GrantRewards(const std::vector<MaterialAmount>& rewards);
    // For a change that the battle tab shows; the info bar redraws by itself all the time.
    static void RefreshBattleTab();

    bool Init() override;
    // Makes the panels and selects the battle tab. They look for the lobby, so this waits until it is the scene's UI.
    void Open();
    // Does nothing for a tab that is still locked.
    void SelectTab(Tab tab);
    void OnFrame() override;

    UI_UserInfoItem& UserInfo() const { return *_userInfo; }
    const Handle<UI_BattlePopup>& BattlePopupUI() const { return _battlePopupUI; }
    const Handle<UI_EquipmentPopup>& EquipmentPopupUI() const { return _equipmentPopupUI; }
    const Handle<UI_EquipmentInfoPopup>& EquipmentInfoPopupUI() const { return _equipmentInfoPopupUI; }
    const Handle<UI_MergePopup>& MergePopupUI() const { return _mergePopupUI; }
    const Handle<UI_EquipmentResetPopup>& EquipmentResetPopupUI() const { return _equipmentResetPopupUI; }
    const Handle<UI_RewardPopup>& RewardPopupUI() const { return _rewardPopupUI; }
    const Handle<UI_MergeResultPopup>& MergeResultPopupUI() const { return _mergeResultPopupUI; }
    const Handle<UI_CharacterSelectPopup>& CharacterSelectPopupUI() const { return _characterSelectPopupUI; }
    const Handle<UI_CharacterBuyPopup>& CharacterBuyPopupUI() const { return _characterBuyPopupUI; }
    const Handle<UI_EvolvePopup>& EvolvePopupUI() const { return _evolvePopupUI; }

private:
    // In the order of Tab.
    NESTED_ENUM(Toggles, ShopToggle, EquipmentToggle, BattleToggle, ChallengeToggle, EvolveToggle);
    NESTED_ENUM(Objects, UI_UserInfoItem);
    NESTED_ENUM(Images, Backgroundimage);

    template <class Panel>
    Panel* AddPanel(Layer layer = Layer::Popup);
    template <class Panel>
    Panel* AddTab(Tab tab, void (Panel::*onSelected)());
    void OpenPanels();
    void Keep(UI_Popup& panel, Layer layer);

    LobbyTab& TabOf(Tab tab) { return *_tabs.at(static_cast<size_t>(tab)); }
    void OnClickToggle(Tab tab);
    void TogglesInit();
    void Refresh();

    std::vector<LobbyTab*> _tabs;
    std::vector<Handle<Node>> _panels;
    UI_UserInfoItem* _userInfo = nullptr;
    Handle<UI_BattlePopup> _battlePopupUI;
    Handle<UI_EquipmentPopup> _equipmentPopupUI;
    Handle<UI_EquipmentInfoPopup> _equipmentInfoPopupUI;
    Handle<UI_MergePopup> _mergePopupUI;
    Handle<UI_EquipmentResetPopup> _equipmentResetPopupUI;
    Handle<UI_RewardPopup> _rewardPopupUI;
    Handle<UI_MergeResultPopup> _mergeResultPopupUI;
    Handle<UI_ShopPopup> _shopPopupUI;
    Handle<UI_ChallengePopup> _challengePopupUI;
    Handle<UI_EvolvePopup> _evolvePopupUI;
    Handle<UI_CharacterSelectPopup> _characterSelectPopupUI;
    Handle<UI_CharacterBuyPopup> _characterBuyPopupUI;
};
