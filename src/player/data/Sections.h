#pragma once

// Reading the sections of update packets and server replies, whose lists are objects keyed by code or arrays.

#include "engine/base/Log.h"
#include "engine/json/JsonTree.h"
#include "engine/json/Mapper.h"
#include "framework/core/Namespaces.h"
#include "player/records/ItemData.h"

namespace Sections {

/// A copy of an object without some of its keys.
inline Json Without(Json node, std::initializer_list<const char*> keys) {
    if (node.is_object()) {
        for (const char* key : keys)
            node.erase(key);
    }
    return node;
}

/// Calls visit(key, entry) for each entry that is not null. An array's keys are its positions.
template <class Visitor>
void ForEachEntry(const Json& section, Visitor visit) {
    if (!section.is_structured())
        return;
    for (const auto& entry : section.items()) {
        if (!entry.value().is_null())
            visit(entry.key(), entry.value());
    }
}

/// Writes the fields that a node names onto a record. One that does not fit is logged and nothing is written.
template <class Record>
bool Overwrite(const Json& node, Record& record) {
    if (node.is_null())
        return false;
    const Status status = OverwriteFromJson(node, record);
    if (!status)
        Log::Warning("[Data] A malformed {} is skipped: {}", ShortTypeName(typeid(Record)), status.Error());
    return static_cast<bool>(status);
}

/// Sets the counts that an object keyed by item code names; on a failure the list is unchanged.
Status ReadItemCounts(std::vector<ITEM_DATA>& list, const Json& section);

} // namespace Sections
