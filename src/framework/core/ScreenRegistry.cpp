/*
 * Keeps the entries in a vector whose places are used again. Remove blanks a place and notes its
 * index, and Add fills the place noted last before it lets the vector grow. So no other entry
 * changes its index when one goes.
 */
#include "framework/core/ScreenRegistry.h"

#include <algorithm>

namespace Yarrow8 {

ScreenRegistry::Entry* ScreenRegistry::Find(std::string_view key) {
    const auto found = std::ranges::find(m_Entries, key, &Entry::key);
    return found == m_Entries.end() ? nullptr : &*found;
}

const ScreenRegistry::Entry* ScreenRegistry::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_Entries, key, &Entry::key);
    return found == m_Entries.end() ? nullptr : &*found;
}

void ScreenRegistry::Add(std::string_view key, Y8Object& object) {
    Entry entry{key, FullTypeName(typeid(object)), &object};
    if (m_Vacant.empty()) {
        m_Entries.push_back(std::move(entry));
        return;
    }
    m_Entries[m_Vacant.back()] = std::move(entry);
    m_Vacant.pop_back();
}

void ScreenRegistry::Remove(std::string_view key) {
    if (Entry* entry = Find(key)) {
        *entry = {};
        // The distance from the start of the vector is the index. With A, B and C registered,
        // removing B notes 1, and the next Add puts its entry between A and C.
        m_Vacant.push_back(static_cast<std::size_t>(entry - m_Entries.data()));
    }
}

void ScreenRegistry::Clear() {
    m_Entries.clear();
    m_Vacant.clear();
}

std::vector<Handle<Y8Object>> ScreenRegistry::Objects() const {
    std::vector<Handle<Y8Object>> objects;
    for (const Entry& entry : m_Entries) {
        if (entry.object)
            objects.push_back(entry.object);
    }
    return objects;
}

} // namespace Yarrow8
