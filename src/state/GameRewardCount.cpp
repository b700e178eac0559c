#include "state/GameRewardCount.h"

#include "engine/scene/World.h"
#include "engine/text/Unicode.h"
#include "framework/Managers.h"
#include "platform/Preferences.h"
#include "state/GameManager.h"

namespace {

// Kept under the account's id: a name may be normalised by the server or taken again by a new account, an id never.
std::optional<std::string> PreferenceKey() {
    const auto& id = Managers::Game().GameUserUuid;
    if (!id || id->empty())
        return std::nullopt;
    return "GameRewardCount." + Unicode::ToLower(*id);
}

} // namespace

void GameRewardCount::Store() {
    const auto key = PreferenceKey();
    Preferences& preferences = World::Get<Preferences>();
    if (key && preferences.GetInt(*key) != Managers::Game().GameRewardCount)
        preferences.SetInt(*key, Managers::Game().GameRewardCount);
}

void GameRewardCount::Restore() {
    const auto key = PreferenceKey();
    Managers::Game().GameRewardCount = key ? World::Get<Preferences>().GetInt(*key) : 0;
}
