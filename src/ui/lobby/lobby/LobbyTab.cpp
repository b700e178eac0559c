/*
 * Runs one tab of the lobby's bar: its lock, its width and the panel it opens. The stage needed
 * and the band colour come from markup, while Panel is assigned from outside.
 */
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

// A click counts a cleared stage of any kind, while the lock shows only main stages.
bool LobbyTab::IsUnlocked() const {
    return Managers::Game().GetMaxStageClear() >= _needs;
}

// The resting icon shows only on a tab that is neither locked nor selected, so SetSelected must
// store _isSelected before calling this.
void LobbyTab::RefreshLock() {
    const bool isLockShown = Managers::Game().GetMaxStageClearIndex() < _needs;
    GetObject(Objects::LockObject).SetActive(isLockShown);
    GetObject(Objects::RestingIcon).SetActive(!isLockShown && !_isSelected);
}

void LobbyTab::SetSelected(bool selected) {
    _isSelected = selected;
    GetRect().SetWidth(selected ? SELECTED_WIDTH : RESTING_WIDTH);
    GetObject(Objects::CheckImageObject).SetActive(selected);
    RefreshLock();
    // Deselecting leaves the panel as it is, and a tab without a panel raises no event.
    if (selected && Panel) {
        Panel->SetActive(true);
        OnSelected.Raise();
    }
}
