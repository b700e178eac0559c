#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UI_Popup.h"
#include "net/ScreenPackets.h"

class UI_ServerList;

// The server's three boards, one at a time, above the player's own place on the one that is shown.
class UI_RankingPopup : public UI_Popup {
public:
    using RankingType = WebPacket::RankingType;

    // The player's score on a board, worked out on the device.
    static int OwnScore(RankingType type);

    bool Init() override;

private:
    NESTED_ENUM(Buttons, CloseButton, BackgroundButton);
    NESTED_ENUM(Texts, MyRankingText, MyRankingNameText, MyRankingTotalText);
    NESTED_ENUM(Images, MyRankingCharacterImage);
    // These two are in the order of RankingType.
    NESTED_ENUM(Toggles, Stage_Ranking_Toggle, Powoer_Rankgin_Toggle, Hunting_Ranking_Toggle);
    NESTED_ENUM(Boards, RankingContentObject_ScrollView, Power_Ranking_ScrollView, Hunting_Ranking_ScrollView);

    UI_ServerList& Board(RankingType type);
    void RefreshRanking(RankingType type);
    Task<> LoadOwnRank(RankingType type);
    Task<> LoadRankers(RankingType type);

    RankingType _shown = RankingType::Stage;
};
