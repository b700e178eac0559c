/*
 * Keeps the sort order and slot filter for a list of equipment and words its two buttons to match.
 * A tap changes the state, then Announce rewrites the labels and raises OnChanged, upon which a
 * listener can read SortType and FilteredItems. The sorting itself is left to the user of the
 * list.
 */
#include "ui/inventory/equipment/EquipmentListOptions.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "state/GameManager.h"

#include <array>

REGISTER_COMPONENT(EquipmentListOptions);

using Define::EquipmentSortType;
using Define::EquipmentType;

void EquipmentListOptions::Configure(const Markup& markup) {
    // Has to be read before Init, which words the sort button from this value.
    markup.Read("sort", _equipmentSortType);
}

bool EquipmentListOptions::Init() {
    if (!UI_Base::Init())
        return false;
    BindButton<Buttons>();
    BindText<Texts>();
    BindEvent(Buttons::SortButton, &EquipmentListOptions::OnClickSortButton);
    BindEvent(Buttons::SortButton2, &EquipmentListOptions::OnClickSortButton2);
    Relabel();
    return true;
}

namespace {

// The same words in every language. The belts' filter calls them helmets.
constexpr std::array<std::string_view, 6> FILTER_LABELS{"부위: 무기", "부위: 장갑", "부위: 반지",
                                                        "부위: 헬멧", "부위: 갑옷", "부위: 부츠"};
constexpr std::string_view ALL_LABEL = "부위: 전체";
constexpr std::string_view SORT_TEXT_LEVEL = "정렬 : 레벨";
constexpr std::string_view SORT_TEXT_GRADE = "정렬 : 등급";

} // namespace

std::string EquipmentListOptions::FilterLabel() const {
    // The slot's enum value is the index, so the labels must follow the enum's order; a value past
    // the sixth label makes at() throw.
    return std::string(_typeFilter ? FILTER_LABELS.at(static_cast<size_t>(*_typeFilter)) : ALL_LABEL);
}

std::vector<EquipmentPtr> EquipmentListOptions::FilteredItems() const {
    std::vector<EquipmentPtr> items;
    // Items without a row are left out even when no slot is chosen, so callers can use the row of
    // what they get.
    for (const EquipmentPtr& item : Managers::Game().OwnedEquipments)
        if (item->EquipmentData && (!_typeFilter || item->EquipmentData->EquipmentType == *_typeFilter))
            items.push_back(item);
    return items;
}

void EquipmentListOptions::OnClickSortButton() {
    const bool wasByGrade = _equipmentSortType == EquipmentSortType::Grade;
    _equipmentSortType = wasByGrade ? EquipmentSortType::Level : EquipmentSortType::Grade;
    Announce();
}

void EquipmentListOptions::OnClickSortButton2() {
    // The round goes from no filter to Weapon, on through the enum one slot at a time to Boots,
    // and back to no filter. An empty filter never equals Boots, so it takes the other branch.
    if (_typeFilter == EquipmentType::Boots)
        _typeFilter.reset();
    else
        _typeFilter = _typeFilter ? EnumAt(*_typeFilter, 1) : EquipmentType::Weapon;
    Announce();
}

void EquipmentListOptions::Announce() {
    Managers::Sound().PlayButtonClick();
    Relabel();
    OnChanged.Raise();
}

void EquipmentListOptions::Relabel() {
    GetText(Texts::SortButtonText)
        .SetText(std::string(_equipmentSortType == EquipmentSortType::Grade ? SORT_TEXT_GRADE : SORT_TEXT_LEVEL));
    GetText(Texts::SortButtonText2).SetText(FilterLabel());
}
