/*
 * Puts a transition on a canvas at the SCENE_CHANGE order; the Out variant also waits for its
 * animator to report the end, then runs a given action and destroys its node.
 */
#include "framework/scenes/SceneChangeAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "framework/ui/SortOrder.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(SceneChangeAnimation_In);
REGISTER_COMPONENT(SceneChangeAnimation_Out);

bool SceneChangeAnimation_In::Init() {
    if (!UI_Base::Init())
        return false;
    Managers::UI().SetCanvas(GetNode(), false, SortOrder::SCENE_CHANGE);
    return true;
}

bool SceneChangeAnimation_Out::Init() {
    if (!SceneChangeAnimation_In::Init())
        return false;
    // Without an Animator nothing here reports the end, so the action does not run by itself and
    // the node stays.
    if (Animator* animator = GetNode().GetInChildren<Animator>()) {
        animator->OnEvent.Subscribe(this, [this](std::string_view event) {
            if (event == "OnAnimationComplete")
                OnAnimationComplete();
        });
    }
    return true;
}

void SceneChangeAnimation_Out::OnAnimationComplete() {
    // The action is optional, and runs while the node still exists.
    if (_action)
        _action();
    GetNode().Destroy();
}
