/*
 * Turns game state into JSON rows and sends each row as a request of its own through RequestCore.
 * The row builders read the state when called, so a queued row does not follow later changes.
 * Update and Post check the token once for the whole list, then queue all of it before any answer
 * is awaited.
 */
#include "net/TableWrites.h"

#include "framework/Managers.h"
#include "net/ScreenPackets.h"
#include "net/TablePackets.h"
#include "state/GameManager.h"
#include "state/TimeManager.h"

namespace {

// Both parameters are copies, because Post drops this task and may return before the answer comes.
Task<> LogWhenAnswered(WriteCall call, Task<Reply> request) {
    const Reply reply = co_await request;
    // A request that failed has already been logged by RequestCore.
    if (reply.HasArrived)
        call.LogOutcome(reply);
}

} // namespace

bool WriteCall::MaySend() const {
    if (!NoToken || !RequestCore::Token().empty())
        return true;
    Log::Write(LogLevel::Info, NoToken);
    return false;
}

void WriteCall::LogOutcome(const Reply& reply) const {
    Log::Info(fmt::runtime(reply.Succeeded() ? Success : Failure), reply.Message());
}

// A null value covers both a failed request and an empty body.
void WriteCall::LogDeletion(const Reply& reply) const {
    if (reply.Value.IsNull())
        Log::Error("Response is null. Something went wrong with the request.");
    else
        LogOutcome(reply);
}

Task<> Update(WriteCall call, Rows rows) {
    if (!call.MaySend())
        co_return;
    std::vector<Task<Reply>> requests;
    for (std::string& row : rows)
        requests.push_back(RequestCore::Get().SendPostRequestAsync(call.Path, std::move(row)));
    for (const auto& request : requests) {
        const Reply reply = co_await request;
        // Also runs after a failed request, whose empty Reply gives the Failure line with no
        // message.
        call.LogOutcome(reply);
    }
}

std::vector<Task<Reply>> Post(const WriteCall& call, Rows rows) {
    std::vector<Task<Reply>> requests;
    // Without a token the list is empty, so there are no answers to wait for.
    if (!call.MaySend())
        return requests;
    for (std::string& row : rows) {
        const Task<Reply> request = RequestCore::Get().SendPostRequest(call.Path, std::move(row));
        LogWhenAnswered(call, request);
        requests.push_back(request);
    }
    return requests;
}

Rows MissionRows(const MissionMap& missions) {
    Rows rows;
    for (const auto& [target, info] : missions)
        rows.push_back(Json::ToText(WebPacket::MissionPacket{info, target}));
    // The map's key travels inside the row.
    return rows;
}

Rows ItemRows() {
    Rows rows;
    for (const auto& [id, count] : Managers::Game().ItemDictionary)
        rows.push_back(Json::ToText(WebPacket::ItemData{std::to_string(id), count}));
    return rows;
}

Rows RefreshCountRow() {
    return OneRow(WebPacket::RefreshCountPacket(Managers::Game(), Managers::Time().AttendanceDay()));
}

WebPacket::LastTimePacket HeldTimes() {
    const TimeManager& time = Managers::Time();
    // The order must match the packet's fields: all three share one type, so a swap would still
    // compile.
    return {time.LastLoginTime(), time.LastRewardTime(), time.LastGeneratedStaminaTime()};
}
