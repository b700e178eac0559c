/*
 * Fills the boss and hero pictures once through Setup, then watches its animator each frame and
 * closes itself when the animation stops.
 */
#include "battle/ui/popups/UI_Boss_Maching_Popup.h"

#include "battle/ui/popups/RunLooks.h"
#include "data/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(UI_Boss_Maching_Popup);

bool UI_Boss_Maching_Popup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindImage<Images>();
    BindText<Texts>();
    return true;
}

void UI_Boss_Maching_Popup::Setup(const std::vector<int>& bossIds) {
    // Without an id nothing is filled in, the hero's picture included.
    if (bossIds.empty())
        return Log::Warning("보스 ID가 없습니다.");
    // An id that the creature table lacks leaves the boss's picture and name as they were; the
    // hero is still shown.
    if (const auto* boss = Managers::Data().CreatureDic.Find(bossIds.front())) {
        GetImage(Images::Boos_Image).SetSprite(boss->IconLabel);
        GetText(Texts::BossNameText).SetTextId(boss->DescriptionTextID);
    }
    GetImage(Images::Character_Image).SetSprite(RunLooks::HeroSprite());
}

void UI_Boss_Maching_Popup::OnFrame() {
    // A node without an Animator counts as finished, so the popup closes and does not stay up
    // forever.
    if (const auto* animator = GetNode().Get<Animator>(); animator && animator->IsPlaying())
        return;
    Managers::Sound().PlayPopupClose();
    Managers::UI().EndPopupUI(*this);
}
