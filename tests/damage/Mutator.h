#pragma once

#include "engine/json/Json.h"

#include <random>

namespace Testing {

/// Damages bytes and texts. The same seed does the same damage.
class Mutator {
public:
    explicit Mutator(unsigned seed = 1) : m_Random(seed) {}

    std::size_t Below(std::size_t count) { return m_Random() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    template <class List>
    auto Pick(const List& list) {
        return list[Below(std::size(list))];
    }

    /// Flips, overwrites, cuts or repeats a few stretches, with a liking for the two ends, where formats keep their
    /// headers. The result always differs.
    std::string Bytes(const std::string& bytes);
    /// JSON that still fits its reader, and so gets into the game: extreme numbers and texts, values from elsewhere in
    /// the document, missing keys, and missing, repeated and swapped rows. About one value in `rarity` is hit.
    std::string Values(const std::string& json, std::size_t rarity);
    /// The same with extreme numbers alone, which even the strictest reader lets through.
    std::string Numbers(const std::string& json, std::size_t rarity);
    /// JSON that may no longer fit: one value of another type, or one key twice.
    std::string Shape(const std::string& json);
    /// One of the four.
    std::string Anyhow(const std::string& json, std::size_t rarity);

    /// Label tags, format holes and odd characters, whole and broken.
    std::string Text();
    /// Zero, small, or at the edge of a type.
    std::int64_t Number(bool isWide = false);

private:
    void ChangeValues(Engine::Json& node, const Engine::Json& document, std::size_t rarity);
    void ChangeValue(Engine::Json& node, const Engine::Json& document);
    template <class Node>
    Node& Somewhere(Node& node);

    std::mt19937 m_Random;
};

} // namespace Testing
