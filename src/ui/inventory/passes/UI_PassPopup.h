#pragma once

#include "framework/ui/UI_Popup.h"
#include "ui/inventory/passes/Pass.h"

class Label;
class UI_PassItem;

// The page of a pass, with a row for each level. It opens at the first reward that can be claimed.
class UI_PassPopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;
    void OnStart() override;
    virtual void Refresh();

protected:
    // `name` begins the name of the template of the pass's row.
    UI_PassPopup(Pass::Kind kind, std::string_view name) : _pass(kind), _name(name) {}

    // Binds the children that each pass names for itself.
    virtual void BindOwnChildren() = 0;
    virtual Node& RowList() = 0;
    virtual Label& LevelText() = 0;

private:
    NESTED_ENUM(Objects, ContentObject, PassScrollView, BackButton);
    // For the rare track and then the epic one.
    NESTED_ENUM(ActiveMarks, RarePassActiveObject, EpicPassActiveObject);
    NESTED_ENUM(LockMarks, RarePassLockObject, EpicPassLockObject);

    Pass _pass;
    std::string_view _name;
    std::vector<UI_PassItem*> _rows;
};

// Rewards for the account's levels.
class UI_AccountPassPopup : public UI_PassPopup {
public:
    UI_AccountPassPopup() : UI_PassPopup(Pass::Kind::Account, "AccountPass") {}

private:
    NESTED_ENUM(Objects, AccountPassScrollContentObject);
    NESTED_ENUM(Texts, AccountPassLevelText);

    void BindOwnChildren() override;
    Node& RowList() override { return GetObject(Objects::AccountPassScrollContentObject); }
    Label& LevelText() override { return GetText(Texts::AccountPassLevelText); }
};

// Rewards for the season's levels, and the points that lead to the next.
class UI_SeasonPassPopup : public UI_PassPopup {
public:
    UI_SeasonPassPopup() : UI_PassPopup(Pass::Kind::Season, "SeasonPass") {}
    void Refresh() override;

private:
    NESTED_ENUM(Objects, SeasonPassScrollContentObject, SeasonPassExpSliderObject);
    NESTED_ENUM(Texts, SeasonPassLevelText, SeasonPassExpSliderText);

    void BindOwnChildren() override;
    Node& RowList() override { return GetObject(Objects::SeasonPassScrollContentObject); }
    Label& LevelText() override { return GetText(Texts::SeasonPassLevelText); }
};
