#pragma once

#include "framework/ui/UI_Base.h"
#include "state/ContinueData.h"

// The display's panel where souls buy support skills. One page holds the offers and the learned skills, the other the
// support skills that the player owns. The battle stands still while it is open.
class UI_SoulShop : public UI_Base {
public:
    bool Init() override;

    void Open();

private:
    NESTED_ENUM(Objects, ContentObject, OwnBattleSkillInfoObject, BattleSkillSlotGroupObject,
                SupportSkillCardListObject, SupportSkillListScrollObject, SupportSkillListScrollContentObject);
    NESTED_ENUM(Buttons, SoulShopCloseButton, SoulShopBackgroundButton, CardListResetButton, SupportSkillListButton);
    NESTED_ENUM(Texts, SoulBalanceText, ResetCostValueText, SupportSkillCountValueText, SupportSkillListText);

    void SetActiveSoulShop(bool isActive);
    void ShowPage(bool isOwnedPage);
    void Refresh();
    void SetBattleSkill();
    void ResetSupportCard();
    void LoadSupportCard();
    static void AddCard(Node& list, const SupportOffer& offer);
    void ResetSupportSkillList();
    void OnClickSoulShopCloseButton();
    void OnClickCardListResetButton();
    void OnClickSupportSkillListButton();
};
