/*
 * Sends named events to the analytics service and, on start, connects push messages and prepares
 * the service. OnStart subscribes to the push service and asks for a dependency check, whose
 * answer arrives in OnDependenciesChecked. Collecting is switched on there, and only if the
 * dependencies are available.
 */
#include "framework/AnalyticsManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "framework/Managers.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(AnalyticsManager);

void AnalyticsManager::LogAdWatched() {
    World::Get<AnalyticsService>().LogEvent("RewardedAdWatched");
}

void AnalyticsManager::AnalyticsLogin() {
    World::Get<AnalyticsService>().LogEvent(AnalyticsService::LOGIN_EVENT);
}

void AnalyticsManager::OnStart() {
    // The handlers are in place before Register, so a token or message that it brings finds a
    // listener.
    auto& push = World::Get<PushService>();
    push.MessageReceived.Subscribe(this, [](const std::string& message) { Log::Info("Push message: {}", message); });
    push.TokenReceived.Subscribe(this, [](const std::string& token) { Managers::Game().PushToken = token; });
    push.Register();
    World::Get<AnalyticsService>().CheckDependencies(this, [this](auto status) { OnDependenciesChecked(status); });
}

void AnalyticsManager::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    // The status is kept on failure too, but analyticsInitialized is left alone.
    if (status != DependencyStatus::Available) {
        Log::Error("에러:{}", EnumName(status));
        return;
    }
    Log::Info("준비완료");
    auto& service = World::Get<AnalyticsService>();
    service.IsCollecting = true;
    service.UserProperties[AnalyticsService::SIGN_UP_METHOD_PROPERTY] = "Google";
    service.UserId = "warden";
    service.VisitTimeout = std::chrono::minutes(30);
    analyticsInitialized = true;
}
