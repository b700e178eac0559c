/*
 * Counts events in a map, and answers the dependency check and the push registration through
 * Later, in an Update phase.
 */
#include "platform/Analytics.h"

#include "engine/scene/World.h"
#include "platform/Crypto.h"
#include "platform/Device.h"

void AnalyticsService::CheckDependencies(const Object* owner, std::function<void(DependencyStatus)> callback) {
    Later(owner, [callback] { callback(DependencyStatus::Available); });
}

void AnalyticsService::LogEvent(std::string_view name) {
    if (IsCollecting)
        ++_counts[std::string(name)];
}

int AnalyticsService::CountOf(std::string_view name) const {
    // The map compares with std::less<>, so find takes the string_view without a copy; an event
    // that was not logged gives 0 and gains no entry.
    const auto found = _counts.find(name);
    return found == _counts.end() ? 0 : found->second;
}

void PushService::Register() {
    Later(this, [this] { TokenReceived.Raise(Crypto::Sha256Hex("push " + World::Get<Device>().UniqueId())); });
}
