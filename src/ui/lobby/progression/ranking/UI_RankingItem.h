#pragma once

#include "framework/ui/UI_Base.h"
#include "net/ScreenPackets.h"

// One place on a board. The first three wear a medal, and the player's own is marked.
class UI_RankingItem : public UI_Base {
public:
    bool Init() override;
    // Places count from 1.
    void SetInfo(const WebPacket::RankerData& ranker, int ranking);

private:
    NESTED_ENUM(Objects, OwnRowObject);
    NESTED_ENUM(Texts, RankingText, RankingNameText, RankingScoreText);
    NESTED_ENUM(Images, CharacterIconImage, RankerIconImage);
};
