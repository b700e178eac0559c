/*
 * Reads a text asset as JSON and hands back the one list in it, turning every failure into an
 * exception that names the table.
 */
#include "data/TableLoader.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/World.h"

JsonValue Data::ReadRows(std::string_view table, std::string_view list) {
    const auto* asset = World::Get<AssetStore>().Get<TextAsset>(table);
    if (!asset)
        FailTable(table, "it is not among the assets");
    std::string error;
    const auto json = JsonValue::Parse(asset->Text, &error);
    if (!json)
        FailTable(table, error);
    // A null list passes as well as an array; a list of any other kind fails the table.
    JsonValue rows = json->Member(list);
    if (!json->IsObject() || !(rows.IsNull() || rows.IsArray()))
        FailTable(table, fmt::format("expected an object with the list {}", list));
    return rows;
}

void Data::FailTable(std::string_view table, std::string_view problem) {
    throw std::runtime_error(fmt::format("table {}: {}", table, problem));
}
