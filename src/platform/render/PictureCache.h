#pragma once

#include "engine/assets/Picture.h"

#include <map>

namespace Engine {

/// What a renderer has made of pictures, by a key that starts with the picture's address. Whatever the current frame
/// uses is kept. The rest goes when its picture dies, or, the longest unused first, when it outgrows the budget.
template <class Key, class Value>
class PictureCache {
public:
    struct Entry {
        Value value{};
        std::size_t bytes = 0;
    };

    explicit PictureCache(std::size_t idleBudget) : m_IdleBudget(idleBudget) {}

    /// Marks the entry as used by this frame; it starts out empty.
    Entry& Use(const Key& key, const std::shared_ptr<const Picture>& picture) {
        Slot& slot = m_Slots[key];
        if (slot.picture.expired()) // Either new, or left by a dead picture at the same address.
            slot = {.picture = picture};
        slot.lastFrame = m_Frame;
        return slot.entry;
    }

    /// The entry, if it is there, without marking it.
    const Entry* Find(const Key& key) const {
        const auto slot = m_Slots.find(key);
        return slot == m_Slots.end() || slot->second.picture.expired() ? nullptr : &slot->second.entry;
    }

    void EndFrame() {
        std::erase_if(m_Slots, [this](const auto& item) {
            const Slot& slot = item.second;
            return slot.lastFrame != m_Frame && (slot.picture.expired() || slot.entry.bytes == 0);
        });
        std::size_t idleBytes = 0;
        for (const auto& [key, slot] : m_Slots)
            idleBytes += slot.lastFrame == m_Frame ? 0 : slot.entry.bytes;
        while (idleBytes > m_IdleBudget) {
            const auto oldest =
                std::ranges::min_element(m_Slots, {}, [](const auto& item) { return item.second.lastFrame; });
            idleBytes -= oldest->second.entry.bytes;
            m_Slots.erase(oldest);
        }
        ++m_Frame;
    }

private:
    struct Slot {
        std::weak_ptr<const Picture> picture;
        std::uint64_t lastFrame = 0;
        Entry entry;
    };

    std::size_t m_IdleBudget;
    std::uint64_t m_Frame = 0;
    std::map<Key, Slot> m_Slots;
};

} // namespace Engine
