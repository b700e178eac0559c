#pragma once

#include "engine/scene/Component.h"
#include "platform/Analytics.h"

// Reports events to the analytics service. The hub's instance is on no node and only reports; one that a scene holds
// also sets the service up and registers for push messages when it starts.
class AnalyticsManager : public Component {
public:
    void LogAdWatched();
    void AnalyticsLogin();

    void OnStart() override;

    DependencyStatus dependencyStatus = DependencyStatus::Unavailable;
    bool analyticsInitialized = false;

private:
    void OnDependenciesChecked(DependencyStatus status);
};
