#pragma once

#include "framework/ui/UI_Base.h"
#include "ui/inventory/passes/Pass.h"

// One level of either pass, with its three rewards.
class UI_PassItem : public UI_Base {
public:
    bool Init() override;
    void SetInfo(Pass pass, const Pass::Row& row);
    void Refresh();

    bool IsReached() const { return _pass.Level() >= _row->AccountLevel; }
    bool HasOpenReward() const;

private:
    NESTED_ENUM(Objects, ReachedObject);
    NESTED_ENUM(Texts, AccountLevelValueText);

    // The track's child "<Track>PassReward<part>".
    Node& Child(Pass::Track track, std::string_view part);
    void OnClickReward(Pass::Track track);

    Pass _pass{Pass::Kind::Account};
    const Pass::Row* _row = nullptr;
};
