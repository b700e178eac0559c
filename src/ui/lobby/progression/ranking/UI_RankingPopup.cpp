/*
 * Shows one board at a time and asks the server for its rankers and the player's own rank whenever
 * a board is chosen. RefreshRanking switches the boards and shows the score from the device at
 * once, then starts two separate requests that fill in their parts when they are answered. _shown
 * remembers the board in view, so that a late rank can be told from a current one.
 */
#include "ui/lobby/progression/ranking/UI_RankingPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "net/WebManager.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "ui/lobby/progression/common/UI_ServerList.h"
#include "ui/lobby/progression/ranking/UI_RankingItem.h"

REGISTER_COMPONENT(UI_RankingPopup);

namespace {

constexpr const char* NO_RANK = "-";

} // namespace

int UI_RankingPopup::OwnScore(RankingType type) {
    const GameManager& game = Managers::Game();
    switch (type) {
    case RankingType::Stage: return game.GetMaxStageClearIndex();
    case RankingType::Level: return game.UserLevel;
    default:
        // Each division drops its remainder before the sum: 25000 monsters, 37 elites and 4 bosses
        // give 2 + 3 + 4 = 9.
        return AddCount(game.TotalMonsterKillCount / 10000 + game.TotalEliteKillCount / 10, game.TotalBossKillCount);
    }
}

bool UI_RankingPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindButton<Buttons>();
    BindText<Texts>();
    BindImage<Images>();
    BindToggle<Toggles>();
    BindObject<Boards>();
    BindEvent(Buttons::CloseButton, &UI_Popup::ClosePopupUI);
    BindEvent(Buttons::BackgroundButton, &UI_Popup::ClosePopupUI, Press::Still);
    for (RankingType type : EnumValues<RankingType>())
        GetToggle(static_cast<Toggles>(type)).OnValueChanged.Subscribe(this, [this, type](bool isOn) {
            // A toggle also reports that it was turned off; only the one turned on loads its
            // board.
            if (isOn)
                RefreshRanking(type);
        });

    GetText(Texts::MyRankingNameText).SetPlainText(Managers::Game().UserName);
    if (const auto character = Managers::Game().CurrentCharacter())
        GetImage(Images::MyRankingCharacterImage).SetSprite(character->Data.IconLabel);
    // The first board is loaded directly, without waiting for a toggle to change.
    RefreshRanking(RankingType::Stage);
    return true;
}

UI_ServerList& UI_RankingPopup::Board(RankingType type) {
    return Get<UI_ServerList>(static_cast<Boards>(type));
}

void UI_RankingPopup::RefreshRanking(RankingType type) {
    _shown = type;
    for (RankingType board : EnumValues<RankingType>())
        Board(board).GetNode().SetActive(board == type);
    GetText(Texts::MyRankingTotalText).SetText(std::to_string(OwnScore(type)));
    LoadOwnRank(type);
    LoadRankers(type);
}

Task<> UI_RankingPopup::LoadOwnRank(RankingType type) {
    auto request = Managers::Web().ReadOwnRank(type);
    const std::optional<int> rank = co_await request;
    // The boards share this one label, so a rank for a board no longer in view is dropped. A rank
    // of 0 or less shows as "-".
    if (rank && type == _shown)
        GetText(Texts::MyRankingText).SetText(*rank > 0 ? std::to_string(*rank) : NO_RANK);
}

Task<> UI_RankingPopup::LoadRankers(RankingType type) {
    Board(type).ShowWaiting();
    auto request = Managers::Web().ReadRanking(type);
    const auto rankers = co_await request;
    // The popup may have been closed while the request was under way. A change of board does not
    // matter here, since each board has its own list.
    if (IsDestroyed())
        co_return;
    if (!rankers) {
        Board(type).ShowFailure();
        co_return;
    }
    Node& content = Board(type).Replace(rankers->size());
    int place = 0;
    // The place comes from the order of the answer, so the first ranker gets 1.
    for (const WebPacket::RankerData& ranker : *rankers)
        if (auto* row = Managers::UI().MakeSubItem<UI_RankingItem>(content, {}, false))
            row->SetInfo(ranker, ++place);
}
