/*
 * Copies the account's level, experience and currencies from GameManager into the bar's widgets.
 * OnPhysicsStep drives it: it looks for a pending level-up, then calls Redraw, which leaves the
 * slider to ShowExperience. The buttons only open popups by name; whatever those change appears at
 * a later step.
 */
#include "ui/lobby/lobby/UI_UserInfoItem.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/scenes/SceneManagerEx.h"
#include "framework/ui/UIManager.h"
#include "state/GameManager.h"
#include "ui/inventory/characters/CharacterGrowth.h"
#include "ui/lobby/ShortCount.h"

REGISTER_COMPONENT(UI_UserInfoItem);

bool UI_UserInfoItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    BindImage<Images>();
    BindEvent(Objects::StaminaButton, &UI_UserInfoItem::OnClickStaminaButton);
    BindEvent(Objects::DiaButton, &UI_UserInfoItem::OnClickDiaButton);
    return true;
}

void UI_UserInfoItem::OnPhysicsStep() {
    // IsLevelup is not cleared here, so while it stays set the handle is what stops each further
    // step from opening another popup. During a scene change the popup waits.
    if (Managers::Game().IsLevelup && !_levelupPopup && !Managers::Scene().IsChangingScene())
        _levelupPopup = Managers::UI().ShowPopupUI<UI_Popup>("UI_UserLevelupPopup");
    Redraw();
}

void UI_UserInfoItem::Redraw() {
    const GameManager& game = Managers::Game();
    GetText(Texts::UserLevelText).SetText(std::to_string(game.UserLevel));
    ShowExperience(Get<Slider>(Objects::UserExpSliderObject));

    // The icon and the number below it depend on the same flag and must change together. Stamina
    // is shown against its maximum, souls as a bare count.
    GetImage(Images::StaminaImage).SetSprite(_showsStamina ? "Stamina_Icon" : "CharacterExpSoul_Icon");
    GetText(Texts::StaminaValueText)
        .SetText(_showsStamina ? fmt::format("{}/{}", game.Stamina(), Define::MAX_STAMINA)
                               : std::to_string(game.ItemCount(CharacterGrowth::ID_SOUL)));
    GetText(Texts::DiaValueText).SetText(std::to_string(game.Dia()));
    GetText(Texts::GoldValueText).SetText(ShortCount(game.Gold()));
}

void UI_UserInfoItem::ShowExperience(Slider& bar) {
    const GameManager& game = Managers::Game();
    // Levels begin at 1; the account's count may lie anywhere.
    const auto* previous = game.UserLevel > 1 ? Managers::Data().LevelDataDic.Find(game.UserLevel - 1) : nullptr;
    bar.SetMinValue(previous ? static_cast<float>(previous->TotalExp) : 0.f);
    bar.SetMaxValue(game.UserLevelMaxExp);
    bar.SetValue(game.UserTotalExp);
}

void UI_UserInfoItem::OnClickStaminaButton() {
    Managers::Sound().PlayButtonClick();
    Managers::UI().ShowPopupUI<UI_Popup>("UI_StaminaChargePopup");
}

void UI_UserInfoItem::OnClickDiaButton() {
    Managers::Sound().PlayButtonClick();
    Managers::UI().ShowPopupUI<UI_Popup>("UI_DiaChargePopup");
}
