/*
 * Deals a hand of skill cards at a level-up and lets the player redraw it. SetRecommendSkills
 * clears the list and offers cards to Deal, which stops at HAND_SIZE, so the order of the calls
 * decides which kinds get a place. Both refresh buttons lead back there: one spends a count in the
 * hero's stats, the other a count in the game manager, after an ad and a wait for the server.
 */
#include "battle/ui/UI_SkillSelectPopup.h"

#include "battle/skills/Hero.h"
#include "battle/skills/SkillBook.h"
#include "battle/ui/LevelUpCards.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "framework/Extension.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "net/WebManager.h"
#include "state/AdsManager.h"
#include "state/Saturate.h"

REGISTER_COMPONENT(UI_SkillSelectPopup);

namespace {

std::string CountText(int count) {
    // Anything from 0 down reads as a red 0, so a negative count is not shown.
    return count > 0 ? fmt::format("남은 횟수 : {}", count) : "<color=red>남은 횟수 : 0</color>";
}

} // namespace

bool UI_SkillSelectPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindEvent(Buttons::CardRefreshButton, &UI_SkillSelectPopup::OnClickCardRefreshButton);
    BindEvent(Buttons::ADRefreshButton, &UI_SkillSelectPopup::OnClickADRefreshButton);
    // A hand is dealt once. What a popup above this one takes leaves it as it is.
    GetText(Texts::BeforeLevelValueText).SetText(fmt::format("Lv.{}", AddCount(Hero().Level(), -1)));
    // At level 5 the two texts read Lv.4 and Lv.5.
    GetText(Texts::AfterLevelValueText).SetText(fmt::format("Lv.{}", Hero().Level()));
    SetRecommendSkills();
    Managers::Sound().Play(Define::Sound::Effect, "PopupOpen_SkillSelect");
    return true;
}

void UI_SkillSelectPopup::OnShow() {
    UI_Popup::OnShow();
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_SkillSelectPopup::Refresh() {
    GetText(Texts::CardRefreshCountValueText).SetText(CountText(Hero().Stats().SkillRefreshCount));
}

// Up to three support skills by chance, then skills, and healing for whatever room is left.
void UI_SkillSelectPopup::SetRecommendSkills() {
    Node& hand = GetObject(Objects::SkillCardSelectListObject);
    // Has to come first, because Deal counts the children to find the next place, and old cards
    // would use up the hand.
    Extension::DestroyChilds(hand);
    SkillBook& book = *Hero().Skills;
    const std::vector<SkillBase*> skills = book.RecommendSkills2();
    std::vector<SupportOffer> supports = book.RecommendSupportkills();
    const size_t supportCount = Random::Range(0, int{SkillBook::HAND_SIZE} + 1);
    // The minimum means that the list is only ever cut, not padded with empty offers: a draw of 2
    // with 1 offer leaves 1. Without a free support slot it is emptied.
    supports.resize(book.HasFreeSupportSlot() ? std::min(supportCount, supports.size()) : 0);

    for (const SupportOffer& support : supports)
        Deal<UI_SkillSupportCardItem>(support);
    // All skills are offered, but with a hand of three and one support card dealt, only the first
    // two get in.
    for (SkillBase* skill : skills)
        Deal<UI_SkillCardItem>(skill);
    for (const SupportOffer& heal : SkillBook::RecommendSupportHealingSkill())
        Deal<UI_SkillSupportCardItem>(heal);
    Refresh();
}

// Slides one more card in, unless the hand is full.
template <class Card, class Offer>
void UI_SkillSelectPopup::Deal(Offer offer) {
    Node& hand = GetObject(Objects::SkillCardSelectListObject);
    // Serves as the fullness test and as the card's turn: places 0, 1 and 2 start after 0, 0.06
    // and 0.12 seconds.
    const size_t place = hand.Children().size();
    if (place == SkillBook::HAND_SIZE)
        return;
    const Handle<Card> card = Managers::UI().MakeSubItem<Card>(hand, {}, false);
    card->SetInfo(offer);
    const auto slide = [&rect = card->GetRect()](float x) { rect.SetOffset({x, 0}); };
    constexpr float OFF_SCREEN = 1200;
    // Moves the card out before its tween begins, or a delayed card would be seen in its final
    // place while it waits.
    slide(OFF_SCREEN);
    // Unscaled, so the cards still slide in while the battle's time is slowed or stopped.
    Tween::Value(*card, OFF_SCREEN, 0, 0.25f, slide).SetDelay(0.06f * place).SetEase(Ease::OutCubic).SetUnscaled();
}

void UI_SkillSelectPopup::OnClickCardRefreshButton() {
    Managers::Sound().PlayButtonClick();
    // A reference, so the decrement below changes the hero's stats themselves. It comes before the
    // new deal, whose Refresh then shows the lowered count.
    int& refreshes = Hero().Stats().SkillRefreshCount;
    if (refreshes <= 0)
        return;
    --refreshes;
    SetRecommendSkills();
}

void UI_SkillSelectPopup::OnClickADRefreshButton() {
    Managers::Sound().PlayButtonClick();
    if (Managers::Game().SkillRefreshCountAds <= 0) {
        Managers::UI().ShowToast("더이상 사용 할 수 없습니다.");
        return;
    }
    // The popup may be gone when the ad ends, so a handle is captured and tested instead of a bare
    // pointer. The count is checked again because it may have changed during the ad.
    Managers::Ads().ShowRewardedAd([self = Handle<UI_SkillSelectPopup>(this)] {
        if (self && Managers::Game().SkillRefreshCountAds > 0)
            self->OnAdWatched();
    });
}

// The old hand goes at once, and the new one is dealt when the server has the counter, whatever it answers.
Task<> UI_SkillSelectPopup::OnAdWatched() {
    Extension::DestroyChilds(GetObject(Objects::SkillCardSelectListObject));
    --Managers::Game().SkillRefreshCountAds;
    // Saved before the wait, so the spent refresh is kept even if the popup closes before the
    // server answers.
    Managers::Game().SaveGame();
    const Handle<UI_SkillSelectPopup> self(this);
    auto update = Managers::Web().RefreshCountUpdateFromWebServerDB();
    co_await update;
    // The popup may have been destroyed during the wait. The handle, a local of the coroutine, can
    // still be asked before any member is touched.
    if (self)
        self->SetRecommendSkills();
}
