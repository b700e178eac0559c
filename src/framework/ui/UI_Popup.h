#pragma once

#include "framework/ui/UI_Base.h"

// The base of every stacked screen. Each draws on a canvas of its own, above the popups that came before it.
class UI_Popup : public UI_Base {
public:
    bool Init() override;
    // Closes this popup if it is the top one.
    virtual void ClosePopupUI();

protected:
    // For a popup whose place is fixed. The stacked ones count up from 10.
    void SetPopupOrder(int order);
};
