#pragma once

#include "framework/ui/UI_Base.h"

// The base of a scene's full-screen UI, which lies under every popup.
class UI_Scene : public UI_Base {
public:
    bool Init() override;
};
