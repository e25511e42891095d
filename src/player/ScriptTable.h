#pragma once

#include "framework/util/UtilManager.h"
#include "player/LimitNumbers.h"

/// The rows of a table in the scripts bundle, such as "Scripts/SHOP". A missing or malformed one has none.
template <class Row>
std::vector<Row> ReadScriptTable(const std::string& path) {
    std::vector<Row> rows = UtilManager::ParseToBundleJson<Row>(kBUNDLE_NAME::Scripts, path);
    LimitNumbers(rows, path);
    return rows;
}

/// The same, in place of what a list held.
template <class Row>
void ParseToData(std::vector<Row>& list, const std::string& path) {
    list = ReadScriptTable<Row>(path);
}
