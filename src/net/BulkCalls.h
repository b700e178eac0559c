#pragma once

#include "engine/core/Task.h"
#include "state/Equipment.h"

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

// Each batch is applied whole or not at all, and gives true when it was. The second form gives new items their row ids.
Task<bool> EquipmentsUpdateBatchToWebServerDB(std::vector<EquipmentPtr> addOrUpdate, std::vector<EquipmentPtr> remove);
Task<bool> EquipmentsUpdateBatchToWebServerDB_V2(std::vector<EquipmentPtr> addOrUpdate,
                                                 std::vector<EquipmentPtr> remove);
// A merge that changes the inventory only after the server has agreed.
Task<> OnSynthesisConfirmedAsync(EquipmentPtr first, EquipmentPtr second, std::string resultKey, int resultLevel);

} // namespace BulkCalls
