/*
 * Draws the equipment tab from the current game state: worn items, the character's totals, the
 * sorted spare gear and the materials. Refresh runs these four parts, and RefreshTab lets other
 * screens ask for it without holding the popup. A change of filter or order redraws the gear list
 * alone. Both grids get a count and a function that fills a cell by its index, and that function
 * carries its own list of entries. Rehearse goes through the same Refresh ahead of the first
 * visit.
 */
#include "ui/inventory/equipment/UI_EquipmentPopup.h"

#include "data/DataManager.h"
#include "engine/render/Compositor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/VirtualGrid.h"
#include "framework/FormatText.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UI_MaterialItem.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "ui/inventory/characters/UI_CharacterSelectPopup.h"
#include "ui/inventory/equipment/EquipmentListOptions.h"
#include "ui/inventory/equipment/UI_EquipItem.h"
#include "ui/inventory/equipment/UI_MergePopup.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

REGISTER_COMPONENT(UI_EquipmentPopup);

namespace {

// How much larger than its own size a cell draws a picture.
constexpr float CELL_PICTURE_SCALE = 1.15f;

// The best first, and among equals the slots in their order. In 64 bits, since a saved level may be any int.
std::array<int64_t, 3> SortKey(const Equipment& item, Define::EquipmentSortType sortType) {
    const int64_t grade = static_cast<int>(item.EquipmentData->EquipmentGrade);
    const int64_t slot = static_cast<int>(item.EquipmentData->EquipmentType);
    const int64_t level = item.Level;
    // Arrays compare element by element and the smallest comes first, hence the minus signs. By
    // grade, {-3, -5, 1} precedes {-3, -2, 0}: the grades are equal, and level 5 beats level 2
    // before the slot is looked at.
    if (sortType == Define::EquipmentSortType::Grade)
        return {-grade, -level, slot};
    return {-level, -grade, slot};
}

} // namespace

void UI_EquipmentPopup::RefreshTab() {
    if (const auto* lobby = UI_LobbyScene::Find(); lobby && lobby->EquipmentPopupUI())
        lobby->EquipmentPopupUI()->Refresh();
}

bool UI_EquipmentPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindImage<Images>();
    BindText<Texts>();
    BindObject<WornItems>();
    BindEvent(Buttons::CharacterButton, [] {
        Managers::Sound().PlayButtonClick();
        if (auto* roster = Managers::UI().ShowPopupUI<UI_CharacterSelectPopup>())
            roster->SetInfo();
    });
    BindEvent(Buttons::MergeButton, &UI_EquipmentPopup::OnClickMergeButton);
    Get<EquipmentListOptions>(Objects::ListOptions).OnChanged.Subscribe(this, &UI_EquipmentPopup::OnListOptionsChanged);
    return true;
}

void UI_EquipmentPopup::OnShow() {
    UI_Popup::OnShow();
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_EquipmentPopup::Rehearse() {
    auto& compositor = World::Get<Compositor>();
    // Without a Present there is nothing to prepare for, so no picture is decoded and the tab is
    // left untouched.
    if (!compositor.Present)
        return;
    // The length of the canvas's X axis in pixels is the screen scale. At 2 pixels per unit the
    // pictures are requested at 2.3, the size at which the cells draw them; another figure would
    // prepare the wrong size.
    const float pixelsPerUnit = Length(Canvas::ToPixels().X) * CELL_PICTURE_SCALE;
    const auto decodePictures = [&](const auto& table) {
        for (const auto& [id, row] : table)
            if (const Sprite* sprite = Sprite::Find(row.SpriteName))
                sprite->Region(pixelsPerUnit);
    };
    decodePictures(Managers::Data().EquipDataDic);
    decodePictures(Managers::Data().MaterialDic);

    GetNode().SetActive(true);
    Refresh();
    // Composes the tab at a reduced and at full size. Full size comes last, so the content is left
    // at scale 1 when the tab is hidden again.
    for (float scale : {0.8f, 1.f}) {
        GetObject(Objects::ContentObject).LocalScale = Vec2(scale);
        compositor.Compose();
    }
    GetNode().SetActive(false);
}

void UI_EquipmentPopup::SetInfo() {
    Refresh();
}

void UI_EquipmentPopup::Refresh() {
    ShowSlots();
    ShowCharacter();
    SortEquipments();
    SetItem();
}

void UI_EquipmentPopup::ShowSlots() {
    for (const auto type : EnumValues<Define::EquipmentType>()) {
        // The type's number is the offset from the first worn cell, so type 2 lands on
        // RingWornItem. Reordering either enum alone would put items into the wrong cells.
        auto& cell = Get<UI_EquipItem>(EnumAt(WornItems::WeaponWornItem, static_cast<int>(type)));
        const EquipmentPtr worn = Managers::Game().Equipped(type);
        cell.GetNode().SetActive(worn != nullptr);
        if (worn)
            cell.SetInfo(worn, Define::UI_ItemParentType::CharacterEquipmentGroup);
    }
}

void UI_EquipmentPopup::ShowCharacter() {
    const auto character = Managers::Game().CurrentCharacter();
    // Without a current character the texts and the picture keep what they last showed.
    if (!character)
        return;
    const EquipmentBonus bonus = Managers::Game().GetCurrentChracterStat();
    GetText(Texts::AttackValueText).SetText(std::to_string(AddCount(character->Atk, bonus.Attack)));
    GetText(Texts::HealthValueText).SetText(std::to_string(AddCount(character->MaxHp, bonus.Hp)));
    GetImage(Images::CharacterImage).SetSprite(character->Data.IconLabel);
}

void UI_EquipmentPopup::SortEquipments() {
    const auto& options = Get<EquipmentListOptions>(Objects::ListOptions);
    std::vector<EquipmentPtr> items = options.FilteredItems();
    // Worn items already have their place in the slots above, and would otherwise appear twice and
    // be counted as spare.
    std::erase_if(items, [](const EquipmentPtr& item) { return item->IsEquipped; });
    // Stable, so items with equal keys keep the order in which the options returned them.
    std::stable_sort(items.begin(), items.end(), [sortType = options.SortType()](const auto& a, const auto& b) {
        return SortKey(*a, sortType) < SortKey(*b, sortType);
    });

    // Taken now because the list is moved into the grid's function below; the test for the empty
    // text must come before that move as well.
    const int count = static_cast<int>(items.size());
    // A missing and an empty text both fall back to the built-in title, giving for example "내 장비 -
    // <filter> (보유 12)".
    const std::string title = Managers::FindText("EquipInventoryTlileText").value_or("");
    GetText(Texts::EquipInventoryTlileText)
        .SetText(fmt::format("{} - {} (보유 {})", title.empty() ? "내 장비" : title, options.FilterLabel(), count));
    GetObject(Objects::EquipInventoryEmptyText).SetActive(items.empty());
    Get<VirtualGrid>(Objects::EquipInventoryObject).SetItems(count, [items = std::move(items)](Node& cell, int index) {
        cell.Get<UI_EquipItem>()->SetInfo(items[index], Define::UI_ItemParentType::EquipInventoryGroup);
    });
    Get<ScrollView>(Objects::InventoryScrollView).SetPosition(0);
}

void UI_EquipmentPopup::SetItem() {
    std::vector<const Data::MaterialData*> materials;
    // An id without a row in the material table is passed over, so every pointer collected here
    // can be dereferenced when a cell is filled.
    for (const auto& [id, count] : Managers::Game().ItemDictionary)
        if (const auto* material = Managers::Data().MaterialDic.Find(id))
            materials.push_back(material);

    GetObject(Objects::ItemInventoryEmptyText).SetActive(materials.empty());
    // The function holds its own copy of the pointers, since this local list ends with the method.
    // The amount is looked up when a cell is filled, not when the list is made.
    const auto fill = [this, materials](Node& cell, int index) {
        const Data::MaterialData& material = *materials[index];
        cell.Get<UI_MaterialItem>()->SetInfo(material, GetNode(), Managers::Game().ItemCount(material.DataId));
    };
    Get<VirtualGrid>(Objects::ItemInventoryObject).SetItems(static_cast<int>(materials.size()), fill);
}

void UI_EquipmentPopup::OnListOptionsChanged() {
    SortEquipments();
}

void UI_EquipmentPopup::OnClickMergeButton() {
    Managers::Sound().PlayButtonClick();
    // Null opens the merge popup without an item chosen beforehand, unlike the info panel, which
    // passes its own.
    UI_MergePopup::Open(nullptr);
}
