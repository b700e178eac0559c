/*
 * Runs the page on which a base and its costs are picked and then merged, one at a time or in a
 * run. A tapped list cell reaches SetMergeItem, which offers the item to `_slots`, and a change of
 * the slots is followed by Refresh, which redraws slots, preview and list from that one state. The
 * two merge handlers are coroutines that keep the busy object active while they wait, and IsBusy
 * reads that object. After a single merge the slots hold the used items until the result panel is
 * closed.
 */
#include "ui/inventory/equipment/UI_MergePopup.h"

#include "data/EquipmentUIColors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/VirtualGrid.h"
#include "framework/Managers.h"
#include "framework/RoutineHost.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "state/GameManager.h"
#include "ui/inventory/equipment/EquipmentFrame.h"
#include "ui/inventory/equipment/EquipmentListOptions.h"
#include "ui/inventory/equipment/MergeGains.h"
#include "ui/inventory/equipment/UI_EquipmentPopup.h"
#include "ui/inventory/equipment/UI_MergeAllResultPopup.h"
#include "ui/inventory/equipment/UI_MergeEquipItem.h"
#include "ui/inventory/equipment/UI_MergeResultPopup.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

REGISTER_COMPONENT(UI_MergePopup);

namespace {

// The game state counts the daily merge once; the screen counts it again with the weekly one.
Task<EquipmentPtr> Merge(MergeSlots slots) {
    // The second cost may be null, for a merge of two items. A null result adds no mission
    // progress and is passed on, so callers have to test what they get.
    auto merge = Managers::Game().MergeEquipment(slots.Base, slots.Costs[0], slots.Costs[1]);
    EquipmentPtr merged = co_await merge;
    if (merged)
        Managers::Game().AddMissionProgress(Define::MissionTarget::EquipmentMerge);
    co_return merged;
}

} // namespace

void UI_MergePopup::Open(EquipmentPtr base) {
    if (const auto* lobby = UI_LobbyScene::Find(); lobby && lobby->MergePopupUI()) {
        // Filled before it is activated, so that the page comes up with the new base and not with
        // the slots of an earlier visit.
        lobby->MergePopupUI()->SetInfo(std::move(base));
        lobby->MergePopupUI()->GetNode().SetActive(true);
    }
}

bool UI_MergePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindImage<Images>();
    BindEvent(Buttons::EquipResultButton, &UI_MergePopup::OnClickEquipResultButton);
    BindEvent(Buttons::FirstCostButton, [this] { OnClickCostButton(0); });
    BindEvent(Buttons::SecondCostButton, [this] { OnClickCostButton(1); });
    BindEvent(Buttons::MergeAllButton, &UI_MergePopup::OnClickMergeAllButton);
    BindEvent(Buttons::MergeButton, &UI_MergePopup::OnClickMergeButton);
    BindEvent(Buttons::BackButton, &UI_MergePopup::OnClickBackButton);
    // A new sort or filter rebuilds the list only; the chosen items stay in their slots.
    Get<EquipmentListOptions>(Objects::ListOptions).OnChanged.Subscribe(this, [this] {
        SortEquipments();
        ScrollToTop();
    });
    return true;
}

void UI_MergePopup::OnShow() {
    UI_Popup::OnShow();
    // A run of merges compares this with the value it started from. Leaving and coming back is
    // noticed that way, even though the page is live again by then.
    ++_timesShown;
    PopupOpenAnimation(GetObject(Objects::ContentObject));
    // Until the list is next built, the title counts what passes the filter, the slots' items too.
    ShowTitle(static_cast<int>(Get<EquipmentListOptions>(Objects::ListOptions).FilteredItems().size()));
}

void UI_MergePopup::SetInfo(EquipmentPtr base) {
    // One of the results may have been sent back to be merged again.
    if (_mergeAllResult)
        Managers::UI().EndPopupUI(*_mergeAllResult);
    // Naming only the base resets the costs as well, so nothing of an earlier choice is left. A
    // null base simply gives empty slots.
    _slots = {.Base = std::move(base)};
    Refresh();
    ScrollToTop();
}

void UI_MergePopup::SetMergeItem(EquipmentPtr item) {
    // Nothing may enter the slots while a merge is under way. An item that Offer turns down costs
    // no rebuild of the list.
    if (!IsBusy() && _slots.Offer(item))
        Refresh();
}

void UI_MergePopup::Refresh() {
    // The order matters: ShowSlots draws the base as it is, and ShowPreview may then tint that
    // same frame in the colours of the result.
    ShowSlots();
    ShowPreview();
    SortEquipments();
}

void UI_MergePopup::ShowSlots() {
    const auto show = [this](Objects frame, const EquipmentPtr& item) {
        GetObject(frame).SetActive(item != nullptr);
        if (item)
            Get<EquipmentFrame>(frame).Show(*item);
    };
    show(Objects::SelectedEquipObject, _slots.Base);
    show(Objects::FirstCostEquipSelectObject, _slots.Costs[0]);
    show(Objects::SecondCostEquipSelectObject, _slots.Costs[1]);
    // Without a base both cost slots are on view. With one, as many remain as its merge needs: a
    // base that takes one cost keeps the first and hides the second. CostCount is asked only when
    // there is a base.
    GetObject(Buttons::FirstCostButton).SetActive(!_slots.Base || _slots.CostCount() >= 1);
    GetObject(Buttons::SecondCostButton).SetActive(!_slots.Base || _slots.CostCount() >= 2);
}

void UI_MergePopup::ShowPreview() {
    // Null while the slots are incomplete, and every part of the preview follows this one pointer.
    // The merge button is therefore on view only when there is a result to name.
    const Data::EquipmentData* result = _slots.IsComplete() ? _slots.Result() : nullptr;
    GetObject(Objects::SelectEquipmentComment).SetActive(!_slots.Base);
    GetObject(Texts::SelectMergeCommentText).SetActive(_slots.Base != nullptr);
    GetObject(Objects::OptionResultObject).SetActive(result != nullptr);
    GetObject(Images::MergePossibleOutlineImage).SetActive(result != nullptr);
    GetObject(Buttons::MergeButton).SetActive(result != nullptr);
    if (result) {
        ShowResultGrade(result->EquipmentGrade);
        GetText(Texts::EquipmentNameText).SetTextId(result->NameTextID);
        Get<MergeGains>(Objects::MergeGains).Show(*_slots.Base->EquipmentData, *result, *result);
    }
}

// The base stays in its slot, in the colours of the grade that it is about to reach.
void UI_MergePopup::ShowResultGrade(Define::EquipmentGrade grade) {
    using enum Define::EquipmentGrade;
    auto& base = Get<EquipmentFrame>(Objects::SelectedEquipObject);
    // For a result of any other grade the base is tinted in its own grade, and the outline keeps
    // the colour it last had.
    base.Tint(grade == Uncommon || grade == Rare || grade == Epic ? grade : _slots.Base->EquipmentData->EquipmentGrade);
    if (grade == Uncommon || grade == Rare || grade == Epic)
        GetImage(Images::MergePossibleOutlineImage).SetColor(EquipmentUIColors::Of(grade).Frame);
}

void UI_MergePopup::SortEquipments() {
    const auto& options = Get<EquipmentListOptions>(Objects::ListOptions);
    // The game state does the sorting, before the filtered copy is taken. What the slots hold is
    // erased from that copy alone: with 12 items passing the filter and 2 of them in slots, the
    // list and the title show 10.
    Managers::Game().SortEquipment(options.SortType());
    std::vector<EquipmentPtr> items = options.FilteredItems();
    std::erase_if(items, [this](const EquipmentPtr& item) { return _slots.Holds(item); });

    // The count and the empty mark are read before the lambda below takes the vector, which is not
    // to be used here after the move.
    const int count = static_cast<int>(items.size());
    ShowTitle(count);
    GetObject(Objects::EmptyObject).SetActive(items.empty());
    // The callback owns its snapshot, so an index goes on naming the same item when the game's own
    // list changes, until SetItems is called again.
    auto fill = [this, items = std::move(items)](Node& cell, int index) {
        cell.Get<UI_MergeEquipItem>()->SetInfo(items[index], _slots.IsLocked(*items[index]));
    };
    Get<VirtualGrid>(Objects::EquipInventoryScrollContentObject).SetItems(count, std::move(fill));
}

void UI_MergePopup::ShowTitle(int count) {
    GetText(Texts::EquipmentTlileText).SetText(fmt::format("내 장비 ( {}개 )", count));
}

void UI_MergePopup::ScrollToTop() {
    Get<ScrollView>(Objects::InventoryScrollView).SetPosition(0);
}

void UI_MergePopup::EmptySlots() {
    _slots = {};
    Refresh();
}

void UI_MergePopup::OnClickEquipResultButton() {
    Managers::Sound().PlayButtonClick();
    EmptySlots();
}

void UI_MergePopup::OnClickCostButton(int cost) {
    Managers::Sound().PlayButtonClick();
    // Just this slot is emptied. The base and the other cost stay where they are.
    _slots.Costs[cost] = nullptr;
    Refresh();
}

void UI_MergePopup::OnClickBackButton() {
    Managers::Sound().PlayPopupClose();
    // The page is hidden, not closed, so its slots outlast it until they are next set.
    GetNode().SetActive(false);
    UI_EquipmentPopup::RefreshTab();
}

Task<> UI_MergePopup::OnClickMergeButton() {
    if (IsBusy() || !_slots.IsComplete())
        co_return;
    Managers::Sound().PlayButtonClick();
    // A copy, because the slots may be filled anew while this coroutine waits, and the result
    // panel has to show what was really used.
    const MergeSlots used = _slots;
    SetBusy(true);
    auto merge = Merge(used);
    const EquipmentPtr merged = co_await merge;
    SetBusy(false);
    // The result shows even when the page was left meanwhile; only a lobby that is gone has nowhere to show it.
    if (IsDestroyed())
        co_return;
    // The slots keep what was used until the result is put away. Nothing made, nothing to show.
    if (!merged || !UI_MergeResultPopup::Open(used, merged, [this] { OnClosedMergeResultPopup(); })) {
        // Open does not run its action when it returns false, so the slots are emptied from here.
        OnClosedMergeResultPopup();
        co_return;
    }
    SortEquipments();
}

void UI_MergePopup::OnClosedMergeResultPopup() {
    EmptySlots();
}

// Leaving the page ends the run after the merge that is under way.
Task<> UI_MergePopup::OnClickMergeAllButton() {
    if (IsBusy())
        co_return;
    Managers::Sound().PlayButtonClick();
    // The plan is made from the owned items as this sort leaves them. The player's own sort order
    // comes back with the Refresh inside EmptySlots.
    Managers::Game().SortEquipment(Define::EquipmentSortType::Grade);
    // Drawn up whole before the first merge, so an item made on the way is not used again in the
    // same run.
    const std::vector<MergeSlots> plan = MergeSlots::Plan(Managers::Game().OwnedEquipments, MAX_MERGES_PER_RUN);
    if (!plan.empty())
        Managers::UI().ShowToast("합성 중입니다...");

    std::vector<EquipmentPtr> made;
    const int visit = _timesShown;
    SetBusy(true);
    for (const MergeSlots& slots : plan) {
        auto merge = Merge(slots);
        const EquipmentPtr merged = co_await merge;
        // A merge that fails is left out of the results, and the run goes on with the next one.
        if (merged)
            made.push_back(merged);
        auto nextFrame = RoutineHost::Delay(Wait::Frame());
        co_await nextFrame;
        // Tested after both waits, as the player may leave during either. What has been merged by
        // then stays in `made`.
        if (_timesShown != visit || !IsLive())
            break;
    }
    SetBusy(false);
    // A player who is still away is shown nothing. One who left during the fifth merge and is back
    // by now sees the results up to that one.
    if (!IsLive())
        co_return;
    EmptySlots();
    if (made.empty())
        Managers::UI().ShowToast("합성할 장비가 없습니다.");
    else
        ShowMergeAllResult(std::move(made));
}

void UI_MergePopup::ShowMergeAllResult(std::vector<EquipmentPtr> made) {
    // Takes 30 successes: a run in which one of 30 merges failed has made 29 and shows no such
    // message.
    if (std::ssize(made) >= MAX_MERGES_PER_RUN)
        Managers::UI().ShowToast(
            fmt::format("이번엔 {}개만 합성했어요. 다시 실행하면 이어서 합성합니다.", MAX_MERGES_PER_RUN));
    _mergeAllResult = Managers::UI().ShowPopupUI<UI_MergeAllResultPopup>();
    // The made items belong to the player already; without the popup they are merely not
    // presented.
    if (!_mergeAllResult)
        return;
    _mergeAllResult->SetInfo(std::move(made));
    // The results can be worn and levelled from there.
    _mergeAllResult->OnClosed.Subscribe(this, &UI_MergePopup::Refresh);
}
