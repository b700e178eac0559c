#include "ui/inventory/equipment/EquipmentListOptions.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(EquipmentListOptions);

using Define::EquipmentSortType;
using Define::EquipmentType;

void EquipmentListOptions::Configure(const Markup& markup) {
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

std::string EquipmentListOptions::FilterTextId() const {
    return fmt::format("EquipmentFilter_{}", _typeFilter ? EnumName(*_typeFilter) : "All");
}

std::string EquipmentListOptions::FilterLabel() const {
    return Managers::GetText(FilterTextId());
}

std::vector<EquipmentPtr> EquipmentListOptions::FilteredItems() const {
    std::vector<EquipmentPtr> items;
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
    GetText(Texts::SortButtonText).SetTextId(fmt::format("EquipmentSort_{}", EnumName(_equipmentSortType)));
    GetText(Texts::SortButtonText2).SetTextId(FilterTextId());
}
