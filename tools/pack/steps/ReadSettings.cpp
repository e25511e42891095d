/*
 * Reads three required JSON files into small structs and moves their values into packing.settings.
 * A missing or malformed file leaves an error and an empty struct, so the step carries on and one
 * run can report faults in all three. Drawing takes the colors from these settings and the text
 * tables take the languages, so this step must run before both.
 */
#include "engine/json/Mapper.h"
#include "pack/Packing.h"
#include "pack/steps/Steps.h"

namespace Pack {

namespace {

struct ThemeFile {
    std::map<std::string, std::string> colors;
    std::map<std::string, std::string> fonts;
};
BOOST_DESCRIBE_STRUCT(ThemeFile, (), (colors, fonts))

struct LanguageRow {
    std::string m_Language;
};
BOOST_DESCRIBE_STRUCT(LanguageRow, (), (m_Language))

struct LanguagesFile {
    std::vector<LanguageRow> m_List;
};
BOOST_DESCRIBE_STRUCT(LanguagesFile, (), (m_List))

struct BundlesFile {
    std::string BundleTargetDirectory;
};
BOOST_DESCRIBE_STRUCT(BundlesFile, (), (BundleTargetDirectory))

template <class File>
File ReadRequired(Packing& packing, const std::string& path) {
    const SourceFile* source = packing.sources.Find(path);
    if (!source) {
        packing.diagnostics.Error({path}, "the file is missing");
        return {};
    }
    Engine::Result<File> file = Engine::FromJsonText<File>(source->bytes);
    if (!file) {
        packing.diagnostics.Error({source->origin}, "{}", file.Error());
        return {};
    }
    return std::move(*file);
}

} // namespace

void ReadSettings(Packing& packing) {
    auto theme = ReadRequired<ThemeFile>(packing, "theme.json");
    auto languages = ReadRequired<LanguagesFile>(packing, "settings/LocalizationSettings.json");
    auto bundles = ReadRequired<BundlesFile>(packing, "settings/AssetBundleConstants.json");

    // This assigns the settings as a whole, so the languages have to be appended after it; those
    // added earlier would be lost.
    packing.settings = {.colors = std::move(theme.colors),
                        .fonts = std::move(theme.fonts),
                        .bundleRoot = std::move(bundles.BundleTargetDirectory)};
    for (LanguageRow& row : languages.m_List)
        packing.settings.languages.push_back(std::move(row.m_Language));
}

} // namespace Pack
