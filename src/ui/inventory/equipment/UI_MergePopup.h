#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UI_Popup.h"
#include "ui/inventory/equipment/MergeSlots.h"

class UI_MergeAllResultPopup;

// The lobby's page on which two or three items become one of the next grade. One merge runs at a time, and until the
// server has answered only the way back is open.
class UI_MergePopup : public UI_Popup {
public:
    static constexpr int MAX_MERGES_PER_RUN = 30;

    // Shows the lobby's page, if there is one. The base may be null.
    static void Open(EquipmentPtr base);

    bool Init() override;
    void OnShow() override;

    void SetInfo(EquipmentPtr base);
    // Puts the item into the next slot if it fits there.
    void SetMergeItem(EquipmentPtr item);
    // Empties the slots, which kept the items of the merge while its result was shown.
    void OnClosedMergeResultPopup();

private:
    NESTED_ENUM(Objects, ContentObject, ListOptions, InventoryScrollView, EquipInventoryScrollContentObject,
                EmptyObject, SelectedEquipObject, FirstCostEquipSelectObject, SecondCostEquipSelectObject,
                OptionResultObject, MergeGains, BusyObject, SelectEquipmentComment);
    NESTED_ENUM(Buttons, EquipResultButton, FirstCostButton, SecondCostButton, MergeAllButton, MergeButton, BackButton);
    NESTED_ENUM(Texts, EquipmentNameText, SelectMergeCommentText, EquipmentTlileText);
    NESTED_ENUM(Images, MergePossibleOutlineImage);

    void Refresh();
    void ShowSlots();
    void ShowPreview();
    void ShowResultGrade(Define::EquipmentGrade grade);
    void SortEquipments();
    void ShowTitle(int count);
    void ScrollToTop();
    void EmptySlots();
    bool IsBusy() { return GetObject(Objects::BusyObject).IsActive(); }
    void SetBusy(bool busy) { GetObject(Objects::BusyObject).SetActive(busy); }

    void OnClickEquipResultButton();
    void OnClickCostButton(int cost);
    void OnClickBackButton();
    Task<> OnClickMergeButton();
    Task<> OnClickMergeAllButton();
    void ShowMergeAllResult(std::vector<EquipmentPtr> made);

    MergeSlots _slots;
    // Tells a run of merges that the player has been away, and may have worn or levelled what it meant to use.
    int _timesShown = 0;
    Handle<UI_MergeAllResultPopup> _mergeAllResult;
};
