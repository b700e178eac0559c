#pragma once

#include "engine/core/Task.h"
#include "net/TablePackets.h"

struct Reply;

// The rest of the game server's protocol: snapshots and batches. The screens write row by row and use none of them.
namespace BulkCalls {

void CurrentStageCreateSaveFromWebServerDB();
void CurrentStageSuperSaveFromWebServer();
void RankingSaveFromWebServer();
void EquippedEquipmentsSaveFromWebServer();
// Every held material.
void ItemUpdateFromWebServerDB();
void ItemDeleteFromWebServerDB();
// Replaces the held materials with the server's.
Task<> UserInventoryReadFromWebServer();
// The server's material rows, not applied. Empty when there is no answer.
Task<std::vector<WebPacket::ItemPacket>> ItemReadRawFromWebServerDbAsync();

// These take the tables that may come inside an account record, in place of reading each.
void EquipmentApply(const Reply& account);
void UpdateUserUpgrades(const Reply& account);

// Deletes a merge's three inputs in turn, and stops at the first that the server does not delete.
Task<> EquipmentDeleteFromWebServerDB(EquipmentPtr first, EquipmentPtr second, EquipmentPtr third);
// A line for each owned item, sorted by row id, for comparing with the server's rows.
std::vector<std::string> BuildLocalRows();

// Each batch is applied whole or not at all, and gives true when it was. The second form gives new items their row ids.
Task<bool> EquipmentsUpdateBatchToWebServerDB(std::vector<EquipmentPtr> addOrUpdate, std::vector<EquipmentPtr> remove);
Task<bool> EquipmentsUpdateBatchToWebServerDB_V2(std::vector<EquipmentPtr> addOrUpdate,
                                                 std::vector<EquipmentPtr> remove);
// A merge that changes the inventory only after the server has agreed.
Task<> OnSynthesisConfirmedAsync(EquipmentPtr first, EquipmentPtr second, std::string resultKey, int resultLevel);

} // namespace BulkCalls
