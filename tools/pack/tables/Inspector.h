#pragma once

#include "pack/tables/Design.h"

namespace Pack::Tables {

/// What the rules are written in. Each call reports an error at the place when what it asks for is not so.
class Inspector {
public:
    Inspector(Packing& packing, const Design& design) : m_Packing(packing), m_Design(design) {}

    const std::vector<std::string>& Languages() const { return m_Packing.settings.languages; }

    /// Gives the condition back, for rules that build on it.
    template <class... Args>
    bool That(bool holds, const Place& place, fmt::format_string<Args...> complaint, Args&&... arguments) {
        if (!holds)
            m_Packing.diagnostics.Error(place, complaint, std::forward<Args>(arguments)...);
        return holds;
    }

    void Text(int id, const Place& place) {
        That(m_Packing.bundleTexts.Has(id), place, "there is no text {} in texts/bundle", id);
    }

    /// The path is below "art/", without an extension.
    template <class... Args>
    void Picture(const Place& place, fmt::format_string<Args...> path, Args&&... arguments) {
        const std::string file = "art/" + fmt::format(path, std::forward<Args>(arguments)...) + ".svg";
        That(m_Packing.sources.Find(file) != nullptr, place, "there is no {}", file);
    }

    void Keeper(int code, const Place& place);
    /// One or more of something that the player can hold.
    void Item(int code, int quantity, const Place& place);
    /// The same, granted as it stands: only the shop and the mail open a box or add a card to the collection.
    void PlainItem(int code, int quantity, const Place& place);

    /// The game finds only the first of two rows with the same key.
    template <class Row>
    void UniqueKeys(const Table<Row>& table, int Row::* key) {
        for (const Row& row : table)
            That(table.Find(key, row.*key) == &row, table.At(row), "an earlier row has the key {} too", row.*key);
    }

    /// One row for each of the five keepers, whose codes here start at the given one.
    template <class Row>
    void RowForEachKeeper(const Table<Row>& table, int Row::* key, int firstCode) {
        const int lastCode = firstCode + static_cast<int>(kCharacterCodes.size()) - 1;
        bool isComplete = table.size() == kCharacterCodes.size();
        for (int code = firstCode; code <= lastCode; ++code)
            isComplete = isComplete && table.Find(key, code);
        That(isComplete, table.place, "there must be one row for each of {} to {}", firstCode, lastCode);
    }

    /// A step of the chat or card tutorial, which may do without its text or its picture.
    template <class Step>
    void TutorialStep(const Step& step, const Place& place) {
        if (step.SCRIPT != 0)
            Text(step.SCRIPT, place);
        if (!step.ILLUST.empty())
            Picture(place, "Textures/DM/{}", step.ILLUST);
    }

private:
    Packing& m_Packing;
    const Design& m_Design;
};

} // namespace Pack::Tables
