/*
 * Shows a creature's picture and level, and on a tap makes a tool tip under the node that was
 * given to SetInfo. SetInfo has to come before any tap, since the handler uses the creature and
 * the node that it stores. An unknown creature turns off the whole cell, button included, so the
 * handler does not check for one.
 */
#include "ui/lobby/stages/UI_MonsterInfoItem.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UI_ToolTipItem.h"

REGISTER_COMPONENT(UI_MonsterInfoItem);

bool UI_MonsterInfoItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindButton<Buttons>();
    BindText<Texts>();
    BindImage<Images>();
    BindEvent(Buttons::MonsterInfoButton, &UI_MonsterInfoItem::OnClickMonsterInfoButton);
    return true;
}

void UI_MonsterInfoItem::SetInfo(int monsterId, int level, Node& makeSubItemParents) {
    _makeSubItemParents = &makeSubItemParents;
    _creature = Managers::Data().CreatureDic.Find(monsterId);
    // Set both ways, so that a hidden cell comes back when it is given a creature that exists.
    GetNode().SetActive(_creature != nullptr);
    if (!_creature)
        return;
    GetText(Texts::MonsterLevelValueText).SetText(fmt::format("Lv. {0}", level));
    GetImage(Images::MonsterImage).SetSprite(_creature->IconLabel);
}

void UI_MonsterInfoItem::OnClickMonsterInfoButton() {
    Managers::Sound().PlayButtonClick();
    if (auto* toolTip = Managers::UI().MakeSubItem<UI_ToolTipItem>(*_makeSubItemParents))
        toolTip->SetInfo(*_creature, GetRect(), RectTransform::Of(*_makeSubItemParents));
}
