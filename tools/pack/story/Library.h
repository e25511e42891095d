#pragma once

#include "engine/json/JsonTree.h"
#include "pack/Packing.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Pack::Story {

using Engine::Json;

constexpr int kFirstKeeper = 101;
constexpr int kLastKeeper = 105;
constexpr int kPlayerName = 18;
constexpr const char* kCastFile = "story/cast.json";

/// A member of the cast: the text id of the name, and the number of the figure's atlas (0 for none).
struct Speaker {
    int name = 0;
    int figure = 0;

    bool IsKeeper() const { return figure >= kFirstKeeper && figure <= kLastKeeper; }
};

/// The rest of the content, as far as a story can name it. Each Require reports an error when the thing is missing.
class Library {
public:
    explicit Library(Packing& packing);

    const std::vector<std::string>& Languages() const { return m_Languages; }
    /// The rows of "tables/<name>.json"; none when it cannot be read.
    const Json& Table(const std::string& name);
    /// The line of that table where the number first occurs, for an error about its row.
    Place PlaceOfTable(const std::string& name, int rowNumber) const;
    /// The first row with that number under that key, else null.
    const Json& Row(const std::string& table, std::string_view key, int number);

    /// "-" is narration, which has neither name nor figure.
    Speaker RequireSpeaker(const std::string& name, const Place& place);
    /// The keeper's character code; 0 for an empty name.
    int RequireKeeper(const std::string& name, const Place& place);
    /// The path is below "art/", without an extension.
    void RequirePicture(const std::string& path, const Place& place);
    void RequireSpriteInAnyAtlas(const std::string& sprite, const Place& place);
    void RequireText(int id, const Place& place);
    /// These two give the key that the game reads: the name, "1" for "off", and empty for empty.
    std::string RequireMusic(const std::string& name, const Place& place);
    std::string RequireSound(const std::string& name, const Place& place);

private:
    Json ReadJson(const std::string& path);
    void ReadCast();
    void RequireFile(const std::string& path, const Place& place);

    const Packing& m_Packing;
    Diagnostics& m_Diagnostics;
    std::set<std::string> m_SpriteNames;
    std::vector<std::string> m_Languages;
    std::map<std::string, Speaker> m_Cast;
    std::map<std::string, Json> m_Tables;
};

/// A member read leniently, as the game reads it: anything missing or of another type is 0 or empty.
int NumberOf(const Json& row, std::string_view key);
std::string TextOf(const Json& row, std::string_view key);

/// Leaves out a field at its zero value, which is what the game reads for an absent one.
template <class T>
void SetUnlessZero(Json& row, const char* key, const T& value) {
    if (value != T{})
        row[key] = value;
}

} // namespace Pack::Story
