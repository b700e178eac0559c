#include "engine/audio/Audio.h"
#include "playtest/Playtest.h"

#include <gmock/gmock.h>

namespace {

// The enhance button clicks, and so does the toggle that it turns on.
TEST(CharacterScreen, TheEnhanceButtonClicksForItselfAndForItsToggle) {
    Playtest game;
    game.Execute("new-player Aria\ncleared 1\ntap EquipmentToggle\ntap CharacterButton\ntap EquipedObject\nrun 0.5");
    std::vector<std::string> heard;
    World::Get<Audio>().Played.Subscribe(nullptr, [&](const AudioClip& clip) { heard.push_back(clip.Key); });
    game.Execute("tap EnhanceButton\nrun 0.5\nwait UI_CharacterSelectPopup/LevelUpButton 0");
    EXPECT_THAT(heard, testing::ElementsAre("Click_CommonButton", "Click_CommonButton"));
}

} // namespace
