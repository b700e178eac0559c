#pragma once

#include "net/RequestCore.h"
#include "state/ProgressRecords.h"

namespace WebPacket {
struct LastTimePacket;
}

// One kind of write, and the lines that it logs.
struct WriteCall {
    const char* Path;
    const char* Success;
    // "{}" stands for the answer's message.
    const char* Failure;
    // Logged in place of sending while there is no token. Null for a call that goes out regardless.
    const char* NoToken = nullptr;

    // False, after logging it, when the call needs a token and there is none.
    bool MaySend() const;
    void LogOutcome(const Reply& reply) const;
    // For a delete, which counts no answer as an error of its own.
    void LogDeletion(const Reply& reply) const;
};

// The bodies of a call, one for each request.
using Rows = std::vector<std::string>;

// Both queue every row at once, so that no later write can slip in between and be overwritten by an older row.
// Update completes after the last answer; nobody has to wait for Post, which gives each request's answer.
Task<> Update(WriteCall call, Rows rows);
std::vector<Task<Reply>> Post(const WriteCall& call, Rows rows);

template <class T>
Rows OneRow(const T& record) {
    return {Json::ToText(record)};
}

// The elements of a list, or the values of a map.
template <class Table>
Rows AllRows(const Table& table) {
    Rows rows;
    for (const auto& row : table) {
        if constexpr (requires { row.second; })
            rows.push_back(Json::ToText(row.second));
        else
            rows.push_back(Json::ToText(row));
    }
    return rows;
}

Rows MissionRows(const MissionMap& missions);
Rows ItemRows();
Rows RefreshCountRow();
WebPacket::LastTimePacket HeldTimes();

// Starts to upload every table. A repair keeps the account's clock marks, and leaves out the items that have a row.
// Gives the answers to the creates of the tables, the gear's aside.
enum class Upload { NewPlayer, Repair };
std::vector<Task<Reply>> CreateAll(Upload upload);
