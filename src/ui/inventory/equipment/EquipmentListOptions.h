#pragma once

#include "framework/ui/UI_Base.h"
#include "state/Equipment.h"

// The two buttons above a list of equipment: one switches its order, the other steps through the slots.
// Attribute: sort, the order that it starts with.
class EquipmentListOptions : public UI_Base {
public:
    Event<> OnChanged;

    void Configure(const Markup& markup) override;
    bool Init() override;

    Define::EquipmentSortType SortType() const { return _equipmentSortType; }
    std::string FilterLabel() const;
    // The owned items that have a row and pass the filter, in the order of the owned list.
    std::vector<EquipmentPtr> FilteredItems() const;

private:
    NESTED_ENUM(Buttons, SortButton, SortButton2);
    NESTED_ENUM(Texts, SortButtonText, SortButtonText2);

    void OnClickSortButton();
    void OnClickSortButton2();
    void Announce();
    void Relabel();

    Define::EquipmentSortType _equipmentSortType = Define::EquipmentSortType::Grade;
    // Nothing stands for every slot.
    std::optional<Define::EquipmentType> _typeFilter;
};
