#pragma once

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"

namespace Data {

// The rows of the text asset with that key, which holds one object with one list. Throws as TableLoader does.
JsonValue ReadRows(std::string_view table, std::string_view list);
[[noreturn]] void FailTable(std::string_view table, std::string_view problem);

// The format of one kind of table: the name of its list, and the field that keys its rows.
template <class Row, class Key>
struct TableLoader {
    std::string_view List;
    Key Row::*KeyField;

    // The rows in the order of their file. A missing or malformed table, or a key used twice, throws an error that
    // names the table and the row.
    OrderedMap<Key, Row> MakeDict(std::string_view table) const {
        const JsonValue rows = ReadRows(table, List);
        OrderedMap<Key, Row> dictionary;
        for (size_t i = 0; i < rows.Size(); ++i) {
            Row row;
            if (const auto errors = Json::FromValue(rows.At(i), row); !errors.empty())
                FailTable(table, fmt::format("row {}: {}", i + 1, errors.front()));
            const Key key = row.*KeyField;
            if (!dictionary.Add(key, std::move(row)))
                FailTable(table, fmt::format("row {}: the key {} is used twice", i + 1, Json::detail::KeyText(key)));
        }
        return dictionary;
    }
};

} // namespace Data
