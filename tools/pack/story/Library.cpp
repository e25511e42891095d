/*
 * Answers questions about the content that stories name: who is in the cast, which tables,
 * sprites, texts and sounds exist. The constructor gathers the sprite names and then reads the
 * cast file; tables are read when first asked for and kept. The Require methods look things up in
 * this shared state or in the packing's sources, and report what is missing to the diagnostics.
 * They still return a usable value after an error, so one run over the stories can collect many
 * errors.
 */
#include "pack/story/Library.h"

#include <algorithm>

namespace Pack::Story {
namespace {

using Engine::Member;

constexpr const char* kStopKey = "1";

} // namespace

int NumberOf(const Json& row, std::string_view key) {
    const Json& member = Member(row, key);
    return member.is_number() ? member.get<int>() : 0;
}

std::string TextOf(const Json& row, std::string_view key) {
    const Json& member = Member(row, key);
    return member.is_string() ? member.get<std::string>() : "";
}

Library::Library(Packing& packing) : m_Packing(packing), m_Diagnostics(packing.diagnostics) {
    // Both folders go into one set of bare file names, so a sprite found in either atlas satisfies
    // RequireSpriteInAnyAtlas, and a name present in both counts once.
    for (const char* atlases : {"art/Atlas/", "art/builtin/Atlas/"}) {
        for (const SourceFile* sprite : packing.sources.List(atlases, ".svg"))
            m_SpriteNames.insert(std::filesystem::path(sprite->path).stem().string());
    }
    // Has to come after the sprite names are gathered, because every speaker read here is checked
    // against them.
    ReadCast();
}

Json Library::ReadJson(const std::string& path) {
    const SourceFile* file = m_Packing.sources.Find(path);
    if (!file) {
        m_Diagnostics.Error({path}, "the stories need this file");
        return {};
    }
    const auto json = file->ParseJson(m_Diagnostics);
    return json ? *json : Json();
}

void Library::ReadCast() {
    const Place place{kCastFile};
    const Json cast = ReadJson(kCastFile);
    for (const Json& language : Member(cast, "languages")) {
        if (language.is_string())
            m_Languages.push_back(language.get<std::string>());
    }
    for (const std::string& language : m_Packing.settings.languages) {
        if (std::ranges::count(m_Languages, language) == 0)
            m_Diagnostics.Error(place, "the game offers {}, but the stories are not written in it", language);
    }
    for (const auto& entry : Member(cast, "speakers").items()) {
        const Speaker speaker{NumberOf(entry.value(), "name"), NumberOf(entry.value(), "figure")};
        RequireText(speaker.name, place);
        RequireSpriteInAnyAtlas(fmt::format("Cha_{}", speaker.name), place);
        m_Cast[entry.key()] = speaker;
    }
    // Set after the loop, so it also replaces an entry of that name from the file. Both numbers
    // are 0, so RequireSpeaker accepts "-" while RequireKeeper refuses it.
    m_Cast["-"] = {};
}

const Json& Library::Table(const std::string& name) {
    // A failed read is kept as null, so its error is reported once, however often the table is
    // asked for.
    if (!m_Tables.contains(name))
        m_Tables[name] = ReadJson("tables/" + name + ".json");
    return m_Tables[name];
}

Place Library::PlaceOfTable(const std::string& name, int rowNumber) const {
    const SourceFile* file = m_Packing.sources.Find("tables/" + name + ".json");
    return file ? file->AtText(std::to_string(rowNumber)) : Place{name};
}

const Json& Library::Row(const std::string& table, std::string_view key, int number) {
    // Static, because the method returns a reference, which must still be valid after the call.
    static const Json kNone;
    for (const Json& row : Table(table)) {
        if (NumberOf(row, key) == number)
            return row;
    }
    return kNone;
}

Speaker Library::RequireSpeaker(const std::string& name, const Place& place) {
    if (const auto found = m_Cast.find(name); found != m_Cast.end())
        return found->second;
    m_Diagnostics.Error(place, "'{}' is not in {}", name, kCastFile);
    return {};
}

int Library::RequireKeeper(const std::string& name, const Place& place) {
    if (name.empty())
        return 0;
    // With figure 103 the result is 103; a cast member with figure 0 or 106 is known but is no
    // keeper, so that is an error too.
    if (const auto found = m_Cast.find(name); found != m_Cast.end() && found->second.IsKeeper())
        return found->second.figure;
    m_Diagnostics.Error(place, "'{}' is not a keeper", name);
    return 0;
}

void Library::RequireFile(const std::string& path, const Place& place) {
    if (!m_Packing.sources.Find(path))
        m_Diagnostics.Error(place, "there is no {}", path);
}

void Library::RequirePicture(const std::string& path, const Place& place) {
    RequireFile("art/" + path + ".svg", place);
}

void Library::RequireSpriteInAnyAtlas(const std::string& sprite, const Place& place) {
    if (!m_SpriteNames.contains(sprite))
        m_Diagnostics.Error(place, "no atlas has a sprite '{}'", sprite);
}

void Library::RequireText(int id, const Place& place) {
    if (!m_Packing.bundleTexts.Has(id))
        m_Diagnostics.Error(place, "there is no text {} in texts/bundle", id);
}

std::string Library::RequireMusic(const std::string& name, const Place& place) {
    // Returns before the file check, since "off" is a command and needs no track of that name.
    if (name == "off")
        return kStopKey;
    if (!name.empty())
        RequireFile("sound/bundle/BGM/" + name + ".ogg", place);
    return name;
}

std::string Library::RequireSound(const std::string& name, const Place& place) {
    if (name == "off")
        return kStopKey;
    if (!name.empty())
        RequireFile("sound/bundle/Effect/" + name + ".wav", place);
    return name;
}

} // namespace Pack::Story
