#pragma once

#include "framework/ui/UI_Popup.h"
#include "ui/inventory/passes/Pass.h"

class UI_PassItem;

// The page of a pass, with a row for each level. It opens at the first reward that can be claimed.
class UI_PassPopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;
    void OnStart() override;
    virtual void Refresh();

protected:
    // `name` begins the names of the pass's list and of its row's template.
    UI_PassPopup(Pass::Kind kind, std::string_view name) : _pass(kind), _name(name) {}

private:
    NESTED_ENUM(Objects, ContentObject, PassScrollView, BackButton);

    Pass _pass;
    std::string_view _name;
    std::vector<UI_PassItem*> _rows;
};

// Rewards for the account's levels.
class UI_AccountPassPopup : public UI_PassPopup {
public:
    UI_AccountPassPopup() : UI_PassPopup(Pass::Kind::Account, "AccountPass") {}
};

// Rewards for the season's levels, and the points that lead to the next.
class UI_SeasonPassPopup : public UI_PassPopup {
public:
    UI_SeasonPassPopup() : UI_PassPopup(Pass::Kind::Season, "SeasonPass") {}
    void Refresh() override;
};
