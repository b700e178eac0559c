// Keeps the server's row of each owned item in step.

#include "net/WebManager.h"

#include "framework/Managers.h"
#include "net/TablePackets.h"
#include "net/TableWrites.h"
#include "state/GameManager.h"
#include "state/Saturate.h"

namespace {

using WebPacket::EquipmentPacket;

enum class Action { CreateOne, CreateAll, Update, Delete };

// In the order of Action.
constexpr WriteCall CALLS[] = {
    {"api/equipment/create", "Create = 장비 저장 성공 :", "Create = 장비저장 실패 :{}"},
    {"api/equipment/create", "Create = 전체 장비 저장 성공", "Create = 전체 장비저장 실패 :{}"},
    {"api/equipment/update", "Update = 장비 저장 성공", "Update = 장비 저장 실패 : {}",
     "Update = 장비 저장 JWT가 없습니다."},
    {"api/equipment/delete", "Delete = 성공 장비 삭제 성공", "Delete = 장비 저장 삭제 실패"},
};

// Every call names the item by its client id as well, so that it reaches the row of the item's create even when the
// answer to that create, with the row id in it, was lost. Calls to the table reach the server in the order made.
Task<> Sync(Action action, EquipmentPtr item) {
    const WriteCall& call = CALLS[static_cast<int>(action)];
    if (!call.MaySend())
        co_return;
    const bool isCreate = action == Action::CreateOne || action == Action::CreateAll;
    const EquipmentPacket packet(*item);
    const std::string body = action == Action::CreateOne ? Json::ToText<Equipment>(packet) : Json::ToText(packet);
    RequestCore& core = RequestCore::Get();
    const auto request = isCreate ? core.SendPostRequest(call.Path, body) : core.SendPostRequestAsync(call.Path, body);
    const Reply reply = co_await request;

    // The answers to a create and to an update name the row.
    item->ConfirmServerId(ToCount(reply.Value.Member("OwnedEquipmentDbId").AsInt().value_or(0)));
    if (action == Action::Delete)
        call.LogDeletion(reply);
    else if (reply.HasArrived || !isCreate)
        call.LogOutcome(reply);
}

Task<> SyncDelete(EquipmentPtr item) {
    if (!item) {
        Log::Error("Equipment is null. Cannot delete.");
    } else if (RequestCore::Token().empty()) {
        Log::Error("JWT token is null or empty. Cannot authenticate request.");
    } else {
        const auto deletion = Sync(Action::Delete, item);
        co_await deletion;
    }
}

} // namespace

void WebManager::EquipmentCreateFromWebServerDB(const EquipmentPtr& item) {
    Sync(Action::CreateOne, item);
}

void WebManager::EquipmentCreateFromWebServerDB() {
    for (const EquipmentPtr& item : Managers::Game().OwnedEquipments)
        Sync(Action::CreateAll, item);
}

Task<> WebManager::EquipmentUpdateFromWebServerDB(const EquipmentPtr& item) {
    return Sync(Action::Update, item);
}

Task<> WebManager::EquipmentDeleteFromWebServerDB(const EquipmentPtr& item) {
    return SyncDelete(item);
}
