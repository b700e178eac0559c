/*
 * Runs the shop panel over a battle: it shows the support offers, redraws them for souls, and
 * flips to a page of the owned support skills. The offers live in the saved run's continue data
 * and not in the panel, so each opening rebuilds the cards. Open switches the node on before it
 * fills anything, as Refresh returns at once while the panel is not live. From then on the hero's
 * data event and the skill book's event both lead to Refresh, which updates the balance, the count
 * and the cards in place.
 */
#include "battle/ui/UI_SoulShop.h"

#include "battle/skills/Hero.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "battle/ui/SoulShopItems.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "framework/Extension.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(UI_SoulShop);

namespace {

// The button's text and the charge both read this one constant, so the price shown is the price
// taken.
constexpr float REDRAW_COST = Define::SOUL_SHOP_COST_PROB.back();

// A reference to the saved run's own list, not a copy.
std::vector<SupportOffer>& Offers() {
    return Managers::Game().ContinueInfo.SoulShopList;
}

} // namespace

bool UI_SoulShop::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindEvent(Buttons::SoulShopCloseButton, &UI_SoulShop::OnClickSoulShopCloseButton);
    BindEvent(Buttons::SoulShopBackgroundButton, &UI_SoulShop::OnClickSoulShopCloseButton, Press::Still);
    BindEvent(Buttons::CardListResetButton, &UI_SoulShop::OnClickCardListResetButton);
    BindEvent(Buttons::SupportSkillListButton, &UI_SoulShop::OnClickSupportSkillListButton);
    GetText(Texts::ResetCostValueText).SetText(fmt::format("{}", REDRAW_COST));
    Hero().OnPlayerDataUpdated.Subscribe(this, &UI_SoulShop::Refresh);
    Hero().Skills->UpdateSkillUi.Subscribe(this, &UI_SoulShop::Refresh);
    return true;
}

void UI_SoulShop::Open() {
    Managers::Sound().Play(Define::Sound::Effect, "PopupOpen_SoulShop");
    SetActiveSoulShop(true);
    // A list that already holds offers is shown again and not redrawn, so closing and reopening
    // the shop gives no free redraw. Only an empty list brings a draw without a charge here.
    Offers().empty() ? ResetSupportCard() : LoadSupportCard();
    SetBattleSkill();
    ShowPage(false);
    Refresh();
}

// Opening and closing both pass through here, which keeps the node, the canvas order and the UI
// manager's flag in step. The panel needs a Canvas at or above it.
void UI_SoulShop::SetActiveSoulShop(bool isActive) {
    GetNode().SetActive(isActive);
    // Souls fly over the display, but under the open shop.
    GetNode().GetInParents<Canvas>()->SortOrder =
        isActive ? Define::UI_GAMESCENE_SORT_OPEN : Define::UI_GAMESCENE_SORT_CLOSED;
    Managers::UI().SetIsActiveSoulShop(isActive);
}

void UI_SoulShop::ShowPage(bool isOwnedPage) {
    GetObject(Objects::OwnBattleSkillInfoObject).SetActive(!isOwnedPage);
    GetObject(Objects::SupportSkillListScrollObject).SetActive(isOwnedPage);
    GetObject(Texts::SupportSkillCountValueText).Parent()->SetActive(!isOwnedPage);
    // The button's text names the page it leads to, not the one on show.
    GetText(Texts::SupportSkillListText).SetTextId(isOwnedPage ? "UI_SoulShop_OffersText" : "UI_SoulShop_OwnedText");
    PopupOpenAnimation(GetObject(Objects::ContentObject));
    // Filled only when the page is shown, so it holds what the player owns at that moment.
    if (isOwnedPage)
        ResetSupportSkillList();
}

void UI_SoulShop::Refresh() {
    if (!IsLive())
        return;
    GetText(Texts::SoulBalanceText).SetText(fmt::format("{}", Hero().SoulCount()));
    GetText(Texts::SupportSkillCountValueText).SetText(std::to_string(Hero().Skills->SupportSkills.size()));
    for (const Node* card : GetObject(Objects::SupportSkillCardListObject).Children())
        card->Get<UI_SupportCardItem>()->Refresh();
}

void UI_SoulShop::SetBattleSkill() {
    Node& row = GetObject(Objects::BattleSkillSlotGroupObject);
    // Emptied first, or each opening would add the same slots again.
    Extension::DestroyChilds(row);
    for (const SkillBase* skill : Hero().Skills->ActivatedSkills())
        if (auto* slot = Managers::UI().MakeSubItem<UI_SkillSlotItem>(row))
            slot->SetUI(skill->SkillData.IconLabel, skill->Level);
}

// A fresh draw shows every offer, the locked ones first with their locks on.
void UI_SoulShop::ResetSupportCard() {
    Node& list = GetObject(Objects::SupportSkillCardListObject);
    Extension::DestroyChilds(list);
    for (const SupportOffer& offer : Hero().Skills->RecommendSupportkills()) {
        // The mark sits on the offer itself, behind a pointer-like handle, and is cleared before
        // the card is made from it.
        offer->IsPurchased = false;
        AddCard(list, offer);
    }
}

// The offers of the last draw, each in its place: a locked one is still for sale, and a sold one shows as sold.
void UI_SoulShop::LoadSupportCard() {
    Node& list = GetObject(Objects::SupportSkillCardListObject);
    Extension::DestroyChilds(list);
    for (const SupportOffer& offer : Offers())
        AddCard(list, offer);
}

void UI_SoulShop::AddCard(Node& list, const SupportOffer& offer) {
    if (auto* card = Managers::UI().MakeSubItem<UI_SupportCardItem>(list))
        card->SetInfo(offer);
}

// The owned skills are only shown. Were they added to the offers, each look would change the shop and lengthen the
// saved run.
void UI_SoulShop::ResetSupportSkillList() {
    Node& grid = GetObject(Objects::SupportSkillListScrollContentObject);
    Extension::DestroyChilds(grid);
    // A copy, since the sort must not reorder the skill book's own list. Ids 3, 7, 5 are shown as
    // 7, 5, 3.
    std::vector<Data::SupportSkillData> owned = Hero().Skills->SupportSkills;
    std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) { return a.DataId > b.DataId; });
    for (const Data::SupportSkillData& support : owned)
        if (auto* item = Managers::UI().MakeSubItem<UI_SupportSkillItem>(grid))
            item->SeteInfo(support, GetNode());
}

void UI_SoulShop::OnClickSoulShopCloseButton() {
    Managers::Sound().PlayButtonClick();
    SetActiveSoulShop(false);
}

void UI_SoulShop::OnClickCardListResetButton() {
    Managers::Sound().PlayButtonClick();
    // The cards change only once the souls are spent; a refused payment leaves the present draw as
    // it is.
    if (SpendSouls(REDRAW_COST))
        ResetSupportCard();
}

void UI_SoulShop::OnClickSupportSkillListButton() {
    Managers::Sound().PlayButtonClick();
    // The scroll object's own active state tells which page is on, so no separate flag has to be
    // kept.
    ShowPage(!GetObject(Objects::SupportSkillListScrollObject).IsActive());
}
