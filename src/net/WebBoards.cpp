// The mail box and the rankings, which exist only on the server.

#include "net/WebManager.h"

#include "data/DataManager.h"
#include "framework/Managers.h"
#include "net/MailReward.h"
#include "net/RequestCore.h"
#include "state/GameManager.h"
#include "state/Saturate.h"

namespace {

using namespace WebPacket;

// A server may keep a deleted mail in the list, with this as its content.
constexpr std::string_view DELETED_MAIL = "유저가메일삭제";

struct MailboxPacketList {
    std::vector<MailBoxPacket> MailBoxs;
    FIELDS(MailBoxs);
};

struct RankersListPacket {
    std::vector<RankerData> rankerDatas;
    FIELDS(rankerDatas);
};

} // namespace

// RewardItemID is text, so one that does not parse is looked up as id 0. Null means that the
// material table has no such entry, which both callers treat as a mail without a reward.
const Data::MaterialData* MailReward(const MailBoxPacket& mail) {
    return Managers::Data().MaterialDic.Find(ToCount(Strings::ParseInt(mail.RewardItemID).value_or(0)));
}

Task<std::optional<std::vector<MailBoxPacket>>> WebManager::ReadMailbox() {
    // Without a token nothing is sent, and the game's mail summary stays as it was.
    if (RequestCore::Token().empty())
        co_return std::nullopt;
    const auto request = RequestCore::Get().SendPostRequest("api/mailbox/read");
    const Reply reply = co_await request;
    if (!reply.Succeeded()) {
        Log::Info("메일 목록 수신 실패");
        co_return std::nullopt;
    }
    auto mails = reply.As<MailboxPacketList>()->MailBoxs;
    // Goes before the counting, so that deleted mails are in neither the total nor the result.
    std::erase_if(mails, [](const MailBoxPacket& mail) { return mail.Content == DELETED_MAIL; });
    // One date for each mail that ClaimMail could still grant. Of 5 mails received, with 1
    // deleted, 1 claimed and 1 whose reward is unknown, the total is 4 and the unclaimed count 2.
    std::vector<WallTime> dueDates;
    for (const MailBoxPacket& mail : mails)
        if (!mail.isClaim && MailReward(mail))
            dueDates.push_back(mail.DueDate);
    GameManager& game = Managers::Game();
    // Must come before the next call, which moves dueDates away and leaves its size unreliable.
    game.UpdateMailSummary(ToCount(std::ssize(mails)), ToCount(std::ssize(dueDates)));
    game.KeepMailDueDates(std::move(dueDates));
    co_return mails;
}

Task<bool> WebManager::ClaimMail(MailBoxPacket mail) {
    // A reward that cannot be granted is not claimed, so that the mail is not used up.
    const Data::MaterialData* reward = MailReward(mail);
    // Stays false when there is no reward, so that case is logged and returned like a refused
    // request.
    bool isClaimed = false;
    if (reward) {
        const auto request = RequestCore::Get().SendPostRequest("api/mailbox/updateclaim", Json::ToText(mail));
        const Reply reply = co_await request;
        isClaimed = reply.Succeeded();
    }
    Log::Write(LogLevel::Info, isClaimed ? "메일 정보 업데이트 성공" : "메일 정보 업데이트 실패");
    // Only a claim that succeeded gets here, so reward is not null and a failed one leaves the
    // game state alone.
    if (isClaimed) {
        GameManager& game = Managers::Game();
        game.AddMaterialItem(reward->DataId, mail.RewardItemCount);
        // The claimed mail stays in the list, so only the unclaimed count drops, say from 2 to 1,
        // together with its due date.
        game.UpdateMailSummary(game.MailTotalCount(), game.MailUnclaimedCount() - 1);
        game.ForgetMailDueDate(mail.DueDate);
    }
    co_return isClaimed;
}

// Changes only the server's list. The local mail summary follows at the next ReadMailbox.
Task<bool> WebManager::RemoveReadMails() {
    const auto request = RequestCore::Get().SendPostRequest("api/mailbox/updateContent");
    const Reply reply = co_await request;
    Log::Write(LogLevel::Info, reply.Succeeded() ? "메일 내용 변경 성공" : "메일 내용 변경 실패");
    co_return reply.Succeeded();
}

Task<std::optional<std::vector<RankerData>>> WebManager::ReadRanking(RankingType type) {
    const auto request = RequestCore::Get().SendPostRequest(fmt::format("api/ranking/readAll?type={}", EnumName(type)));
    const Reply reply = co_await request;
    if (!reply.Succeeded()) {
        Log::Info("{} 랭킹 정보 확인 실패", EnumName(type));
        co_return std::nullopt;
    }
    Log::Info("{} 랭킹 100위까지 정보 확인", EnumName(type));
    co_return reply.As<RankersListPacket>()->rankerDatas;
}

Task<std::optional<int>> WebManager::ReadOwnRank(RankingType type) {
    const auto request =
        RequestCore::Get().SendPostRequest(fmt::format("api/ranking/userranking?type={}", EnumName(type)));
    const Reply reply = co_await request;
    // Only an answer that never came gives nothing. One that holds no integer becomes 0, which the
    // log calls a failure but the caller receives as a rank.
    if (!reply.HasArrived)
        co_return std::nullopt;
    const int rank = ToCount(reply.Value.AsInt().value_or(0));
    Log::Info("{} 내 랭킹 정보 확인{}", EnumName(type), rank > 0 ? "" : " 실패");
    co_return rank;
}
