#pragma once

#include "framework/ui/UI_Base.h"

// One toggle of the lobby's tab bar, and the panel that it shows.
// Attributes: needs (the stage whose clear unlocks it) and band (the bar's colour while it is selected).
class LobbyTab : public UI_Base {
public:
    void Configure(const Markup& markup) override;
    bool Init() override;

    bool IsUnlocked() const;
    void RefreshLock();
    bool IsSelected() const { return _isSelected; }
    // Selecting shows the panel and raises OnSelected.
    void SetSelected(bool selected);

    Color Band;
    Handle<Node> Panel;
    Event<> OnSelected;

private:
    NESTED_ENUM(Objects, CheckImageObject, RestingIcon, LockObject);

    int _needs = 0;
    bool _isSelected = false;
};
