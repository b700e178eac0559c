#pragma once

#include "engine/core/Enum.h"
#include "platform/OutsideService.h"

#include <chrono>
#include <map>

NAMED_ENUM(DependencyStatus, Unavailable, Available);

// The analytics service. The stand-in counts events in memory, and nothing leaves the machine.
class AnalyticsService : public OutsideService {
public:
    static constexpr std::string_view LOGIN_EVENT = "login";
    static constexpr const char* SIGN_UP_METHOD_PROPERTY = "sign_up_method";

    void CheckDependencies(const Object* owner, std::function<void(DependencyStatus)> callback);
    void LogEvent(std::string_view name);
    int CountOf(std::string_view name) const;

    bool IsCollecting = true;
    std::string UserId;
    std::map<std::string, std::string> UserProperties;
    std::chrono::minutes VisitTimeout{0};

private:
    std::map<std::string, int, std::less<>> _counts;
};

// The push-message service. The stand-in hands out a token that no sender knows, so no message ever comes.
class PushService : public OutsideService {
public:
    // TokenReceived follows, with the same token at every launch.
    void Register();

    Event<const std::string&> TokenReceived;
    Event<const std::string&> MessageReceived;
};
