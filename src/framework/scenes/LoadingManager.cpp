/*
 * Drives a loading panel with a bar and a percentage text. Init looks the parts up once and the
 * other methods test the pointers before use, so Show and SetProgress have no effect until it has
 * run. When both bar and text exist the bar is the source: SetProgress writes the bar, then
 * Refresh rewrites the text from it.
 */
#include "framework/scenes/LoadingManager.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/Managers.h"
#include "framework/ui/SortOrder.h"
#include "framework/ui/UIManager.h"
#include "platform/Device.h"

REGISTER_COMPONENT(LoadingManager);

namespace {

// Clamped and rounded to a whole number, so 0.456 gives 46% and 1.2 gives 100%.
std::string Percent(float share) {
    return fmt::format("{}%", RoundToInt(Clamp01(share) * 100));
}

} // namespace

bool LoadingManager::Init() {
    if (!UI_Base::Init())
        return false;
    Managers::UI().SetCanvas(GetNode(), false, SortOrder::LOADING);
    BindObject<Objects>();
    BindText<Texts>();
    GetText(Texts::VersionValueText).SetText(fmt::format("version : {}", Device::AppVersion()));

    _loadingPanel = TryGetObject(Objects::LoadingObject);
    _progressBar = TryGet<Slider>(Objects::GameLoadingSlider);
    _progressText = TryGet<Label>(Texts::GamneLoadingProgressText);
    // If the named text is absent, a label found under ContentObject stands in for it.
    if (Node* content = TryGetObject(Objects::ContentObject); !_progressText && content)
        _progressText = content->GetInChildren<Label>();
    if (!_loadingPanel)
        Log::Warning("LoadingManager: loadingPanel is null.");
    if (!_progressBar)
        Log::Warning("LoadingManager: progressBar is null.");
    if (!_progressText)
        Log::Warning("LoadingManager: progressText is null.");
    // Comes after the lookups, since Hide does nothing while _loadingPanel is null.
    Hide();
    return true;
}

void LoadingManager::Show() {
    if (!_loadingPanel)
        return Log::Warning("LoadingManager.Show: loadingPanel is null.");
    _loadingPanel->SetActive(true);
    if (_progressBar)
        _progressBar->SetValue(0);
    if (_progressText)
        _progressText->SetText("0%");
}

void LoadingManager::Hide() {
    if (_loadingPanel)
        _loadingPanel->SetActive(false);
}

void LoadingManager::SetProgress(float progress) {
    progress = Clamp01(progress);
    if (_progressBar)
        _progressBar->SetValue(progress);
    // This text stands when there is no bar, because Refresh then does nothing.
    if (_progressText)
        _progressText->SetText(Percent(progress));
    Refresh();
}

void LoadingManager::Refresh() {
    if (_progressText && _progressBar)
        _progressText->SetText(Percent(_progressBar->Value()));
}
