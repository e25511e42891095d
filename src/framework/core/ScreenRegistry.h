#pragma once

#include "framework/core/Y8Object.h"

#include <vector>

namespace Yarrow8 {

/// The live screens by name, in the order of their registration, but a new one takes the place given up last.
/// That order settles ties between equal depths.
class ScreenRegistry {
public:
    struct Entry {
        std::string_view key; ///< From the catalogue, so it never dangles. Empty in a vacant place.
        std::string className;
        Handle<Y8Object> object;
        bool isClosing = false;
    };

    /// Null when the key is not registered. Valid until the next Add.
    Entry* Find(std::string_view key);
    const Entry* Find(std::string_view key) const;
    void Add(std::string_view key, Y8Object& object);
    void Remove(std::string_view key);
    void Clear();

    /// Vacant places included; their object is empty.
    const std::vector<Entry>& Entries() const { return m_Entries; }
    /// A copy, for callers whose calls may open and close screens.
    std::vector<Handle<Y8Object>> Objects() const;

private:
    std::vector<Entry> m_Entries;
    std::vector<std::size_t> m_Vacant;
};

} // namespace Yarrow8
