/*
 * Hands an address to the device's browser; an empty one goes straight to the toast without
 * reaching the device.
 */
#include "ui/lobby/account/Links.h"

#include "engine/scene/World.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "platform/Device.h"

void Links::Open(std::string_view url) {
    if (url.empty() || !World::Get<Device>().OpenUrl(url))
        Managers::UI().ShowToast(Managers::GetText("Link_Unavailable"));
}
