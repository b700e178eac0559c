/*
 * Builds the server's base address from the settings and limits repeated messages to the player,
 * notices by the popup held for their kind and ban toasts by the real time since the last one.
 */
#include "net/WebManager.h"

#include "engine/core/Clock.h"
#include "engine/scene/World.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "platform/Device.h"

void WebManager::Init() {
    const Settings& settings = Settings::Current();
    BaseUrl = "https://" + settings.ServerHost;
    Log::Info("[WebManager] BaseUrl = {}", BaseUrl);
    Log::Info("Current IP: {}", settings.ServerHost);
    Log::Info("WebServer BaseUrl : {}", BaseUrl);
}

bool WebManager::CheckConnectInternet() const {
    return World::Get<Device>().GetReachability() != Reachability::NotReachable;
}

void WebManager::HoldNotice(WebNotice kind, const Object* popup) {
    _openNotices.at(static_cast<size_t>(kind)) = popup;
}

void WebManager::Notify(WebNotice kind) {
    if (!_openNotices.at(static_cast<size_t>(kind)))
        OnNotice.Raise(kind);
}

void WebManager::TellBanned(const std::string& reason) {
    // As long as a toast stays up.
    constexpr double BURST_SECONDS = 1;
    // A dropped call does not move the mark: after a toast at 10.0, a call at 10.6 is dropped and
    // one at 11.1 shows again.
    if (Clock::RealTime() - _banToldAt < BURST_SECONDS)
        return;
    _banToldAt = Clock::RealTime();
    Managers::UI().ShowToast(reason.empty() ? "계정이 정지된 상태입니다." : reason);
}
