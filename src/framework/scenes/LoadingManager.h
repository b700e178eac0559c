#pragma once

#include "framework/ui/UI_Base.h"

// The loading screen. The hub keeps it across scenes; it is shown and hidden, and never on the popup stack.
class LoadingManager : public UI_Base {
public:
    bool Init() override;

    void Show();
    void Hide();
    void SetProgress(float progress);

private:
    NESTED_ENUM(Objects, GameLoadingSlider, LoadingObject);
    NESTED_ENUM(Texts, GamneLoadingProgressText, VersionValueText);
};
