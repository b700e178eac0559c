#pragma once

#include "framework/ui/UI_Base.h"

class Label;
class Slider;

// The loading screen. The hub keeps it across scenes; it is shown and hidden, and never on the popup stack. A part
// that its template lacks is named in a warning and stays dark, and the load goes on without it.
class LoadingManager : public UI_Base {
public:
    bool Init() override;

    void Show();
    void Hide();
    void SetProgress(float progress);
    // The text from the bar.
    void Refresh();

private:
    NESTED_ENUM(Objects, ContentObject, GameLoadingSlider, LoadingObject);
    NESTED_ENUM(Texts, GamneLoadingProgressText, VersionValueText);

    Node* _loadingPanel = nullptr;
    Slider* _progressBar = nullptr;
    Label* _progressText = nullptr;
};
