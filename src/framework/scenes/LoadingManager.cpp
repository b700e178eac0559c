#include "framework/scenes/LoadingManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/Managers.h"
#include "framework/ui/SortOrder.h"
#include "framework/ui/UIManager.h"
#include "platform/Device.h"

REGISTER_COMPONENT(LoadingManager);

bool LoadingManager::Init() {
    if (!UI_Base::Init())
        return false;
    Managers::UI().SetCanvas(GetNode(), false, SortOrder::LOADING);
    BindObject<Objects>();
    BindText<Texts>();
    GetText(Texts::VersionValueText).SetText(fmt::format("version : {}", Device::AppVersion()));
    Hide();
    return true;
}

void LoadingManager::Show() {
    GetObject(Objects::LoadingObject).SetActive(true);
    SetProgress(0);
}

void LoadingManager::Hide() {
    GetObject(Objects::LoadingObject).SetActive(false);
}

void LoadingManager::SetProgress(float progress) {
    progress = Clamp01(progress);
    Get<Slider>(Objects::GameLoadingSlider).SetValue(progress);
    GetText(Texts::GamneLoadingProgressText).SetText(fmt::format("{}%", RoundToInt(progress * 100)));
}
