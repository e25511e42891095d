/*
 * Gathers text files into the local and the bundle table, and later packs each table as one JSON
 * file. Each file is read twice: once into a map for the translations, and once for its keys as
 * written, so that a repeated key reaches the table each time with its own line. The settings must
 * be read before the tables are written, because they name the required languages.
 */
#include "engine/json/JsonTree.h"
#include "engine/json/Mapper.h"
#include "pack/Packing.h"
#include "pack/steps/Steps.h"

namespace Pack {

namespace {

/// The keys of the outermost object as they are written. A parsed tree hides a repeated one.
std::vector<std::string> WrittenKeys(const std::string& text) {
    std::vector<std::string> keys;
    // Keys of the outermost object arrive at depth 1. Returning false below depth 0 discards the
    // nested values, since only the keys are wanted.
    const auto note = [&keys](int depth, Engine::Json::parse_event_t event, const Engine::Json& value) {
        if (depth == 1 && event == Engine::Json::parse_event_t::key)
            keys.push_back(value.get<std::string>());
        return depth == 0;
    };
    std::ignore = Engine::Json::parse(text, note, false);
    return keys;
}

void GatherFile(const SourceFile& file, TextTable& table, Diagnostics& diagnostics) {
    const auto texts = Engine::FromJsonText<std::map<int, Translations>>(file.bytes);
    if (!texts) {
        diagnostics.Error({file.origin}, "{}", texts.Error());
        return;
    }

    std::size_t offset = 0;
    Place place = file.AtLine(1);
    for (const std::string& key : WrittenKeys(file.bytes)) {
        // The search starts behind the previous hit, so a repeated key is found at its next
        // occurrence. A key that is not found literally, for example one written with escapes,
        // gives npos; the minimum turns that into the end of the file and keeps the offset in
        // range.
        const std::size_t next = std::min(file.bytes.find('"' + key + '"', offset), file.bytes.size() - 1) + 1;
        // Only the newlines since the last key are counted, and the place carries the sum forward.
        place.line += static_cast<int>(std::ranges::count(file.bytes.substr(offset, next - offset), '\n'));
        offset = next;

        const auto text = texts->find(Engine::ParseInt(key).value_or(-1));
        if (text != texts->end())
            table.Add(text->first, text->second, place);
        else
            diagnostics.Error(place, "text {} is null", key);
    }
}

} // namespace

void GatherTexts(Packing& packing) {
    for (const SourceFile* file : packing.sources.List("texts/local/", ".json"))
        GatherFile(*file, packing.localTexts, packing.diagnostics);
    for (const SourceFile* file : packing.sources.List("texts/bundle/", ".json"))
        GatherFile(*file, packing.bundleTexts, packing.diagnostics);
}

void WriteTextTables(Packing& packing) {
    packing.localTexts.RequireLanguages(packing.settings.languages);
    packing.bundleTexts.RequireLanguages(packing.settings.languages);
    packing.products.Add(Archive::BuiltIn, "Scripts/STRING_LOCAL.json", packing.localTexts.ToText(), {"texts/local"});
    packing.products.Add(Archive::Scripts, "Scripts/STRING_SERVER.json", packing.bundleTexts.ToText(),
                         {"texts/bundle"});
}

} // namespace Pack
