#include "state/GameRewardCount.h"

#include "engine/scene/World.h"
#include "engine/text/Unicode.h"
#include "framework/Managers.h"
#include "platform/Preferences.h"
#include "state/GameManager.h"

namespace {

// A name is as typed on its first day, and in lower case ever after.
std::string PreferenceKey() {
    return "GameRewardCount." + Unicode::ToLower(Managers::Game().UserName);
}

} // namespace

void GameRewardCount::Store() {
    Preferences& preferences = World::Get<Preferences>();
    if (preferences.GetInt(PreferenceKey()) != Managers::Game().GameRewardCount)
        preferences.SetInt(PreferenceKey(), Managers::Game().GameRewardCount);
}

void GameRewardCount::Restore() {
    Managers::Game().GameRewardCount = World::Get<Preferences>().GetInt(PreferenceKey());
}
