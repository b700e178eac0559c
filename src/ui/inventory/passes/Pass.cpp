/*
 * Works out from the live game state which rewards of a pass are locked, open or claimed, and
 * grants the open ones. The two kinds differ in table, level, ownership flags and records, and
 * `_isSeason` picks between them. HasAnyToClaim and Claim both rest on StateOf, so what is
 * announced and what is granted follow the same test.
 */
#include "ui/inventory/passes/Pass.h"

#include "data/DataManager.h"
#include "state/GameManager.h"
#include "state/SignedIn.h"

namespace {

// The members that belong to one track, as pointers to members, so that the code below can take
// the track as a value.
struct TrackFields {
    int Pass::Row::*ItemId;
    int Pass::Row::*Amount;
    bool PassClearInfo::*IsClaimed;
};

const TrackFields& FieldsOf(Pass::Track track) {
    using Row = Pass::Row;
    // Has to stay in the order of Pass::Track, whose value is the index: Epic is 2 and picks the
    // third entry.
    static constexpr TrackFields TRACKS[] = {
        {&Row::FreeRewardItemId, &Row::FreeRewardItemValue, &PassClearInfo::FreeItemClaim},
        {&Row::RareRewardItemId, &Row::RareRewardItemValue, &PassClearInfo::RareItemClaim},
        {&Row::EpicRewardItemId, &Row::EpicRewardItemValue, &PassClearInfo::EpicItemClaim},
    };
    return TRACKS[static_cast<size_t>(track)];
}

template <class Record>
void MarkClaimed(OrderedMap<int, Record>& records, int level, Pass::Track track,
                 Task<> (WebManager::*send)(const Record&)) {
    Record& record = records[level];
    record.PassIndex = level;
    record.*FieldsOf(track).IsClaimed = true;
    // Signed out, the mark is made in the local records and nothing is sent.
    if (WebManager* web = WebIfSignedIn())
        (web->*send)(record);
}

} // namespace

MaterialAmount Pass::RewardOf(const Row& row, Track track) {
    return {row.*FieldsOf(track).ItemId, row.*FieldsOf(track).Amount};
}

std::vector<const Pass::Row*> Pass::Rows() const {
    // Both branches yield pointers to the account row type, so a season row must convert to it.
    // They point into the data tables and own nothing.
    const auto rowsOf = [](const auto& table) {
        std::vector<const Row*> rows;
        for (const auto& [level, row] : table)
            rows.push_back(&row);
        return rows;
    };
    return _isSeason ? rowsOf(Managers::Data().SeasonPassDataDic) : rowsOf(Managers::Data().AccountPassDataDic);
}

int Pass::Level() const {
    return _isSeason ? Managers::Game().SeasonPassLevel : Managers::Game().UserLevel;
}

bool Pass::Owns(Track track) const {
    const GameManager& game = Managers::Game();
    if (track == Track::Rare)
        return _isSeason ? game.SeasonRarePass : game.AccountRarePass;
    return track == Track::Free || (_isSeason ? game.SeasonEpicPass : game.AccountEpicPass);
}

const PassClearInfo* Pass::FindRecord(int level) const {
    if (_isSeason)
        return Managers::Game().DicSeasonPassClearInfo.Find(level);
    return Managers::Game().DicAccountPassClearInfo.Find(level);
}

Pass::State Pass::StateOf(const Row& row, Track track) const {
    // The row's own level counts as reached: at level 5, row 5 passes and row 6 is locked. This
    // comes before the record, so a track that is not owned reads as locked whatever was claimed.
    if (Level() < row.AccountLevel || !Owns(track))
        return State::Locked;
    const PassClearInfo* record = FindRecord(row.AccountLevel);
    return record && record->*FieldsOf(track).IsClaimed ? State::Claimed : State::Open;
}

bool Pass::HasAnyToClaim() const {
    for (const Row* row : Rows())
        for (const Track track : EnumValues<Track>())
            if (StateOf(*row, track) == State::Open)
                return true;
    return false;
}

bool Pass::Claim(const Row& row, Track track) const {
    if (StateOf(row, track) != State::Open)
        return false;
    GameManager& game = Managers::Game();
    if (_isSeason)
        MarkClaimed(game.DicSeasonPassClearInfo, row.AccountLevel, track, &WebManager::SeasonPassUpdateFromWebServerDB);
    else
        MarkClaimed(game.DicAccountPassClearInfo, row.AccountLevel, track,
                    &WebManager::AccountPassUpdateFromWebServerDB);

    // The grant saves the game, and the mark with it.
    const auto [id, count] = RewardOf(row, track);
    game.AddMaterialItem(id, count);
    if (WebManager* web = WebIfSignedIn())
        web->UserBasicUpdateFromWebServer();
    return true;
}
