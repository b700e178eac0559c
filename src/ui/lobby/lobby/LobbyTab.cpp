#include "ui/lobby/lobby/LobbyTab.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/widgets/RectTransform.h"
#include "framework/Managers.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(LobbyTab);

namespace {

constexpr float RESTING_WIDTH = 200;
constexpr float SELECTED_WIDTH = 280;

} // namespace

void LobbyTab::Configure(const Markup& markup) {
    UI_Base::Configure(markup);
    markup.Read("needs", _needs);
    markup.Read("band", Band);
}

bool LobbyTab::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    return true;
}

bool LobbyTab::IsUnlocked() const {
    return Managers::Game().GetMaxStageClearIndex() >= _needs;
}

void LobbyTab::RefreshLock() {
    GetObject(Objects::LockObject).SetActive(!IsUnlocked());
    GetObject(Objects::RestingIcon).SetActive(IsUnlocked() && !_isSelected);
}

void LobbyTab::SetSelected(bool selected) {
    _isSelected = selected;
    GetRect().SetWidth(selected ? SELECTED_WIDTH : RESTING_WIDTH);
    GetObject(Objects::CheckImageObject).SetActive(selected);
    RefreshLock();
    if (selected && Panel) {
        Panel->SetActive(true);
        OnSelected.Raise();
    }
}
