/*
 * Builds the page of either pass once, in Init, and afterwards keeps it in step with the game. The
 * shared base makes the rows and the marks of the paid tracks, while the derived pages supply the
 * list, the level label and, for the season, the progress bar. Showing the page and the three pass
 * events all lead to Refresh.
 */
#include "ui/inventory/passes/UI_PassPopup.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "state/GameManager.h"
#include "ui/inventory/passes/UI_PassItem.h"

REGISTER_COMPONENT(UI_AccountPassPopup);
REGISTER_COMPONENT(UI_SeasonPassPopup);

bool UI_PassPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindObject<ActiveMarks>();
    BindObject<LockMarks>();
    // Must come before RowList, which looks up a child that the derived page binds here.
    BindOwnChildren();
    BindEvent(Objects::BackButton, &UI_Popup::ClosePopupUI);

    Node& list = RowList();
    // The account pass uses the template "UI_AccountPassItem". A row that could not be made is not
    // stored, so later loops need no null test.
    for (const Pass::Row* row : _pass.Rows())
        if (auto* item = Managers::UI().MakeSubItem<UI_PassItem>(list, fmt::format("UI_{}Item", _name), false)) {
            item->SetInfo(_pass, *row);
            _rows.push_back(item);
        }

    GameManager& game = Managers::Game();
    // Refresh is virtual, so the season page's own version runs through this pointer too.
    for (Event<>* changed : {&game.OnAccountPassUpdated, &game.OnSeasonPassUpdated, &game.OnSeasonPassLevelRaised})
        changed->Subscribe(this, &UI_PassPopup::Refresh);
    return true;
}

void UI_PassPopup::OnShow() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
    Refresh();
}

void UI_PassPopup::OnStart() {
    // With levels 1 to 4 claimed and 5 not yet reached, row 5 is centred. If no row qualifies, the
    // view stays where it is.
    for (UI_PassItem* row : _rows)
        if (row->HasOpenReward() || !row->IsReached())
            return Get<ScrollView>(Objects::PassScrollView).CenterOn(row->GetNode());
}

void UI_PassPopup::Refresh() {
    LevelText().SetText(std::to_string(_pass.Level()));
    // `i` runs beside the track, 0 for rare and 1 for epic, and is raised in the last use of each
    // round.
    for (int i = 0; Pass::Track track : {Pass::Track::Rare, Pass::Track::Epic}) {
        GetObject(EnumAt(ActiveMarks::RarePassActiveObject, i)).SetActive(_pass.Owns(track));
        GetObject(EnumAt(LockMarks::RarePassLockObject, i++)).SetActive(!_pass.Owns(track));
    }
    for (UI_PassItem* row : _rows)
        row->Refresh();
}

void UI_AccountPassPopup::BindOwnChildren() {
    BindObject<Objects>();
    BindText<Texts>();
}

void UI_SeasonPassPopup::BindOwnChildren() {
    BindObject<Objects>();
    BindText<Texts>();
}

void UI_SeasonPassPopup::Refresh() {
    UI_PassPopup::Refresh();
    // A level without a row in the table leaves the bar and its text as they were.
    const Data::SeasonPassData* level = Managers::Data().SeasonPassDataDic.Find(Managers::Game().SeasonPassLevel);
    if (!level)
        return;
    const int held = Managers::Game().ItemCount(Define::ID_SEASONPASS);
    // Until the first season item, the text keeps what the page says of itself.
    if (Managers::Game().ItemDictionary.Contains(Define::ID_SEASONPASS))
        GetText(Texts::SeasonPassExpSliderText).SetText(fmt::format("{} / {}", held, level->PassItemValue));
    Slider& bar = Get<Slider>(Objects::SeasonPassExpSliderObject);
    // Holding 30 where the level asks for 100 gives a bar at 30 of 100 and the text "30 / 100".
    bar.SetMaxValue(static_cast<float>(level->PassItemValue));
    bar.SetValue(static_cast<float>(held));
}
