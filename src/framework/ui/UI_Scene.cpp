/*
 * Places a scene's UI on a canvas at the fixed order SortOrder::SCENE, outside the popup stack.
 */
#include "framework/ui/UI_Scene.h"

#include "framework/Managers.h"
#include "framework/ui/SortOrder.h"
#include "framework/ui/UIManager.h"

bool UI_Scene::Init() {
    if (!UI_Base::Init())
        return false;
    Managers::UI().SetCanvas(GetNode(), false, SortOrder::SCENE);
    return true;
}
