/*
 * Shows a picture with a count, either as a reward or as a material that the player holds. Both
 * SetInfo overloads end in Fill, and whether Fill got a material decides the frame's colour, the
 * effect and what a tap does.
 */
#include "framework/ui/UI_MaterialItem.h"

#include "data/EquipmentUIColors.h"
#include "data/ItemData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UI_ToolTipItem.h"

REGISTER_COMPONENT(UI_MaterialItem);

bool UI_MaterialItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindImage<Images>();
    BindEvent(Buttons::MaterialInfoButton, &UI_MaterialItem::OnClickMaterialInfoButton);
    return true;
}

void UI_MaterialItem::SetInfo(std::string_view spriteName, int count) {
    Fill(nullptr, spriteName, count);
}

void UI_MaterialItem::SetInfo(const Data::MaterialData& material, Node& toolTipParent, int count) {
    // Read only on a tap. The reward overload leaves an old parent in place, since a null
    // _materialData is enough to stop the tap.
    _makeSubItemParents = &toolTipParent;
    Fill(&material, material.SpriteName, count);
}

// Rewards and materials share one pool, so everything that either use sets is set here.
void UI_MaterialItem::Fill(const Data::MaterialData* material, std::string_view spriteName, int count) {
    // The list that the cell was made in may never have been shown.
    Init();
    _materialData = material;
    GetNode().LocalScale = Vec2(1);
    // A reward comes without a grade, so it gets the frame of Epic.
    const auto grade = material ? material->MaterialGrade : Define::MaterialGrade::Epic;
    GetImage(Images::MaterialItemBackgroundImage).SetColor(EquipmentUIColors::Of(grade).Frame);
    GetImage(Images::MaterialItemImage).SetSprite(spriteName);
    GetText(Texts::ItemCountValueText).SetText(std::to_string(count));
    GetObject(Objects::GetEffectObject).SetActive(!material);
}

void UI_MaterialItem::OnClickMaterialInfoButton() {
    Managers::Sound().PlayButtonClick();
    // The sound has played by now, so a tap on a reward still clicks.
    if (!_materialData || !_makeSubItemParents)
        return;
    if (auto* toolTip = Managers::UI().MakeSubItem<UI_ToolTipItem>(*_makeSubItemParents))
        toolTip->SetInfo(*_materialData, GetRect(), RectTransform::Of(*_makeSubItemParents));
}
