/*
 * Fills a bubble from a material, a creature or a support skill and places it over the cell that
 * it describes. Each SetInfo picks the texts and the frame's colour for Fill and then calls
 * ToolTipPosSet, which works in the canvas's own coordinates and converts to the world at the end.
 * The close button destroys the node, so a bubble serves for one showing.
 */
#include "framework/ui/UI_ToolTipItem.h"

#include "data/CreatureData.h"
#include "data/EquipmentUIColors.h"
#include "data/ItemData.h"
#include "data/SkillData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/SortOrder.h"

REGISTER_COMPONENT(UI_ToolTipItem);

namespace {

// How far inside the canvas a tool tip ends up when it would have stuck out.
constexpr float EDGE_GAP = 20;

} // namespace

bool UI_ToolTipItem::Init() {
    if (!UI_Base::Init())
        return false;
    // A canvas of its own keeps it clear of the clipping of the list that opened it.
    GetNode().GetOrAdd<Canvas>().SortOrder = SortOrder::TOOL_TIP;
    BindImage<Images>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindEvent(Buttons::CloseButton, &UI_ToolTipItem::OnClickCloseButton, Press::Still);
    return true;
}

void UI_ToolTipItem::SetInfo(const Data::MaterialData& material, RectTransform& target, RectTransform& canvas) {
    const Color frame = EquipmentUIColors::Of(material.MaterialGrade).Frame;
    Fill(material.SpriteName, material.NameTextID, material.DescriptionTextID, frame);
    ToolTipPosSet(target, canvas);
}

void UI_ToolTipItem::SetInfo(const Data::CreatureData& creature, RectTransform& target, RectTransform& canvas) {
    // The empty name hides the name label. A creature brings no grade here, so it takes the Common
    // frame.
    Fill(creature.IconLabel, "", creature.DescriptionTextID,
         EquipmentUIColors::Of(Define::SupportSkillGrade::Common).Frame);
    ToolTipPosSet(target, canvas);
}

void UI_ToolTipItem::SetInfo(const Data::SupportSkillData& skill, RectTransform& target, RectTransform& canvas) {
    Fill(skill.IconLabel, skill.Name, skill.Description, EquipmentUIColors::Of(skill.SupportSkillGrade).Frame);
    ToolTipPosSet(target, canvas);
}

void UI_ToolTipItem::Fill(std::string_view sprite, const std::string& nameId, const std::string& descriptionId,
                          Color frame) {
    GetImage(Images::TargetImage).SetSprite(sprite);
    GetImage(Images::BackgroundImage).SetColor(frame);
    GetText(Texts::TargetNameText).SetTextId(nameId);
    GetObject(Texts::TargetNameText).SetActive(!nameId.empty());
    GetText(Texts::TargetDescriptionText).SetTextId(descriptionId);
}

void UI_ToolTipItem::ToolTipPosSet(RectTransform& target, RectTransform& canvas) {
    const Affine toWorld = canvas.GetNode().WorldTransform();
    const Rect room = canvas.LocalRect();
    // Brought into the canvas's space, so that the cell can be compared with room.
    const Rect cell = BoundsOf(target.WorldRect(), toWorld.Inverse());
    const float halfWidth = GetRect().Size().x / 2;

    Vec2 place(cell.Center().x, cell.Max.y);
    // With room.Max.x at 540, a half width of 200 and a cell centred at 450, the right side would
    // reach 650, so the centre moves to 540 - 200 - 20 = 320. A bubble that just fits stays where
    // it is, without the gap.
    if (place.x + halfWidth > room.Max.x)
        place.x = room.Max.x - halfWidth - EDGE_GAP;
    else if (place.x - halfWidth < room.Min.x)
        place.x = room.Min.x + halfWidth + EDGE_GAP;
    GetRect().MoveTo(toWorld.Point(place));

    RectTransform& tail = GetImage(Images::TailImage).GetRect();
    // The tail goes back by as much as the bubble was shifted, so it stays over the cell: 450 -
    // 320 = 130 with the numbers above, and 0 for a bubble that was not moved.
    tail.SetOffset({cell.Center().x - place.x, tail.Offset().y});
}

void UI_ToolTipItem::OnClickCloseButton() {
    Managers::Sound().PlayButtonClick();
    Managers::Resource().Destroy(&GetNode());
}
