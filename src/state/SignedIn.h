#pragma once

#include "framework/Managers.h"
#include "net/WebManager.h"

// The server's client while a token is held. Null otherwise, and changes then stay on the device.
inline WebManager* WebIfSignedIn() {
    const auto& token = Managers::Jwt();
    return token && !token->empty() ? &Managers::Web() : nullptr;
}
