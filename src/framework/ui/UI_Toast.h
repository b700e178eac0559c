#pragma once

#include "framework/ui/UI_Base.h"

// A short message above everything else. UIManager shows and closes it.
class UI_Toast : public UI_Base {
public:
    bool Init() override;
    void OnShow() override;
    // The message may come from the server, so it is never read as markup.
    void SetInfo(const std::string& message);

private:
    NESTED_ENUM(Images, BackgroundImage);
    NESTED_ENUM(Texts, ToastMessageValueText);
};
