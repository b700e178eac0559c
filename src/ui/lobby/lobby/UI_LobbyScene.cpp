/*
 * Makes the lobby's panels once, switches between them as tabs are chosen, and gives other screens
 * static ways to show or grant rewards. Init binds the toggles and fills _tabs; Open then makes
 * the panels, subscribes to the resource and reward events and selects the battle tab. A tap goes
 * through OnClickToggle to SelectTab, which clears the old choice before it makes the new one.
 * TabOf indexes _tabs, so Init has to run before a panel is added to a tab or a tab is selected.
 */
#include "ui/lobby/lobby/UI_LobbyScene.h"

#include "data/DataManager.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/scenes/SceneManagerEx.h"
#include "framework/ui/SortOrder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UI_RewardPopup.h"
#include "platform/Preferences.h"
#include "state/GameManager.h"
#include "state/TimeManager.h"
#include "ui/inventory/characters/UI_CharacterBuyPopup.h"
#include "ui/inventory/characters/UI_CharacterSelectPopup.h"
#include "ui/inventory/equipment/UI_EquipmentInfoPopup.h"
#include "ui/inventory/equipment/UI_EquipmentPopup.h"
#include "ui/inventory/equipment/UI_EquipmentResetPopup.h"
#include "ui/inventory/equipment/UI_MergePopup.h"
#include "ui/inventory/equipment/UI_MergeResultPopup.h"
#include "ui/inventory/shop/UI_ShopPopup.h"
#include "ui/lobby/account/UI_GameExitPopup.h"
#include "ui/lobby/account/UI_RatePopup.h"
#include "ui/lobby/evolve/UI_EvolvePopup.h"
#include "ui/lobby/lobby/UI_BattlePopup.h"
#include "ui/lobby/lobby/UI_UserInfoItem.h"
#include "ui/lobby/stages/UI_ChallengePopup.h"

REGISTER_COMPONENT(UI_LobbyScene);

namespace {

// Only the presence of this key is tested; the number stored under it is not read here.
constexpr std::string_view RATE_POPUP_SHOWN_KEY = "IsRatePopupShown";
// Compared with the highest cleared stage index: 4 is too early, while 5 and anything above it
// will do.
constexpr int RATE_POPUP_STAGE = 5;

} // namespace

// Looks the scene UI up afresh on each call, so that no caller keeps a lobby from before a scene
// change. The cast gives null both for another kind of scene UI and for none.
UI_LobbyScene* UI_LobbyScene::Find() {
    return dynamic_cast<UI_LobbyScene*>(Managers::UI().SceneUI());
}

void UI_LobbyScene::ShowRewards(const std::vector<std::string>& spriteNames, const std::vector<int>& counts) {
    const UI_LobbyScene* lobby = Find();
    // The handle is empty until Open has made the panels, and rewards shown before then are
    // dropped without a message.
    if (!lobby || !lobby->_rewardPopupUI || spriteNames.empty())
        return;
    // The panel has been on the popup stack since OpenPanels, so it is activated here and not
    // opened a second time.
    lobby->_rewardPopupUI->GetNode().SetActive(true);
    lobby->_rewardPopupUI->SetInfo(spriteNames, counts);
}

// The grant does not depend on the lobby: in another scene the materials are still exchanged and
// only the display is skipped. Sprites and counts are appended together, so that equal positions
// belong together; of three rewards with an unknown id in the middle, two pairs are shown.
void UI_LobbyScene::GrantRewards(const std::vector<MaterialAmount>& rewards) {
    std::vector<std::string> spriteNames;
    std::vector<int> counts;
    for (const auto& [id, count] : rewards) {
        const Data::MaterialData* material = Managers::Data().MaterialDic.Find(id);
        if (!material) {
            Log::Error("There is no material {} to grant.", id);
            continue;
        }
        Managers::Game().ExchangeMaterial(*material, count);
        spriteNames.push_back(material->SpriteName);
        counts.push_back(count);
    }
    ShowRewards(spriteNames, counts);
}

void UI_LobbyScene::RefreshBattleTab() {
    if (const UI_LobbyScene* lobby = Find(); lobby && lobby->_battlePopupUI)
        lobby->_battlePopupUI->Refresh();
}

bool UI_LobbyScene::Init() {
    if (!UI_Scene::Init())
        return false;
    BindImage<Images>();
    BindObject<Objects>();
    BindObject<Toggles>();
    _userInfo = &Get<UI_UserInfoItem>(Objects::UI_UserInfoItem);
    // Toggles has the order of Tab, so the cast pairs Tab::Battle with BattleToggle, and _tabs can
    // be indexed by Tab afterwards.
    for (Tab tab : EnumValues<Tab>()) {
        _tabs.push_back(&Get<LobbyTab>(static_cast<Toggles>(tab)));
        ClickEvent(_tabs.back()->GetNode(), Press::Still).Subscribe(this, [this, tab] { OnClickToggle(tab); });
    }
    return true;
}

void UI_LobbyScene::Open() {
    // The panels come before SelectTab, because AddTab is what gives a tab its node and its
    // OnSelected subscriber. Selected earlier, the battle tab would have neither.
    OpenPanels();
    Managers::Game().OnResourcesChagned.Subscribe(this, &UI_LobbyScene::Refresh);
    Managers::Time().OnRewardGiven.Subscribe(this, ShowRewards);
    SelectTab(Tab::Battle);
    if (_battlePopupUI)
        _battlePopupUI->WelcomeNewPlayer();
}

// Returns null if the popup could not be made. The members that take the result are then empty,
// which is why their users test them first.
template <class Panel>
Panel* UI_LobbyScene::AddPanel(Layer layer) {
    Panel* panel = Managers::UI().ShowPopupUI<Panel>();
    if (panel)
        Keep(*panel, layer);
    return panel;
}

// Ties a panel to its tab in two ways: as the node that belongs to the tab, and as the subscriber
// whose onSelected method answers OnSelected. Keep has already hidden the panel by then, so it
// stays out of sight until its tab is chosen.
template <class Panel>
Panel* UI_LobbyScene::AddTab(Tab tab, void (Panel::*onSelected)()) {
    Panel* panel = AddPanel<Panel>(Layer::Tab);
    if (panel) {
        TabOf(tab).Panel = &panel->GetNode();
        TabOf(tab).OnSelected.Subscribe(panel, onSelected);
    }
    return panel;
}

void UI_LobbyScene::OpenPanels() {
    _shopPopupUI = AddTab(Tab::Shop, &UI_ShopPopup::Setup);
    _equipmentPopupUI = AddTab(Tab::Equipment, &UI_EquipmentPopup::SetInfo);
    if (_equipmentPopupUI)
        _equipmentPopupUI->Rehearse();
    _battlePopupUI = AddTab(Tab::Battle, &UI_BattlePopup::Refresh);
    _challengePopupUI = AddTab(Tab::Challenge, &UI_ChallengePopup::SetInfo);
    _evolvePopupUI = AddTab(Tab::Evolve, &UI_EvolvePopup::SetInfo);

    // Of the popups, a later one lies above an earlier one, unless it keeps an order of its own.
    _equipmentInfoPopupUI = AddPanel<UI_EquipmentInfoPopup>();
    _mergePopupUI = AddPanel<UI_MergePopup>(Layer::Page);
    _equipmentResetPopupUI = AddPanel<UI_EquipmentResetPopup>();
    _rewardPopupUI = AddPanel<UI_RewardPopup>();
    _mergeResultPopupUI = AddPanel<UI_MergeResultPopup>();
    // Never shown: the equipment tab opens a screen of its own on the stack. The unlock popup goes with whichever
    // screen is shown.
    _characterSelectPopupUI = AddPanel<UI_CharacterSelectPopup>();
    _characterBuyPopupUI = AddPanel<UI_CharacterBuyPopup>();
}

// Tab and Page panels get fixed orders, SCENE + 1 and SCENE + 3, whatever their place on the
// stack. A Popup keeps the order it got when it was opened.
void UI_LobbyScene::Keep(UI_Popup& panel, Layer layer) {
    Node& node = panel.GetNode();
    if (layer != Layer::Popup)
        Managers::UI().SetCanvas(node, false, SortOrder::SCENE + static_cast<int>(layer));
    node.SetActive(false);
    // TogglesInit hides exactly what is listed here, so a panel that bypasses Keep would stay
    // visible when the tab changes.
    _panels.emplace_back(&node);
}

void UI_LobbyScene::OnClickToggle(Tab tab) {
    // Tested before the sound, so a locked tab stays silent. A tap on the tab already selected
    // does click, though SelectTab then changes nothing.
    if (!TabOf(tab).IsUnlocked())
        return;
    Managers::Sound().PlayButtonClick();
    SelectTab(tab);
}

void UI_LobbyScene::SelectTab(Tab tab) {
    LobbyTab& chosen = TabOf(tab);
    // Leaving early for the selected tab also keeps open whatever lies over it, since TogglesInit
    // would hide that too.
    if (!chosen.IsUnlocked() || chosen.IsSelected())
        return;
    GetImage(Images::Backgroundimage).SetColor(chosen.Band);
    // Has to come before SetSelected(true), as it deselects every tab, the chosen one included.
    TogglesInit();
    chosen.SetSelected(true);
    Refresh();
}

void UI_LobbyScene::TogglesInit() {
    for (const Handle<Node>& panel : _panels)
        if (panel)
            panel->SetActive(false);
    for (LobbyTab* tab : _tabs)
        tab->SetSelected(false);
}

void UI_LobbyScene::Refresh() {
    for (LobbyTab* tab : _tabs)
        tab->RefreshLock();
    Preferences& preferences = World::Get<Preferences>();
    if (Managers::Game().GetMaxStageClearIndex() >= RATE_POPUP_STAGE && !preferences.HasKey(RATE_POPUP_SHOWN_KEY)) {
        // Written before the popup opens, so that the next Refresh, which follows any resource
        // event or tab change, does not ask again.
        preferences.SetInt(RATE_POPUP_SHOWN_KEY, 1);
        Managers::UI().ShowPopupUI<UI_RatePopup>();
    }
}

void UI_LobbyScene::OnFrame() {
    // Escape is ignored while the scene is changing, so the exit popup does not open over a lobby
    // that is being left.
    if (World::Get<Input>().WasPressed(Key::Escape) && !Managers::Scene().IsChangingScene())
        Managers::UI().ShowPopupUI<UI_GameExitPopup>();
}
