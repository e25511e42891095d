/*
 * Loads two tables of texts from JSON and answers lookups by id. Both file loaders fetch an asset
 * and hand its text to LoadJson, which keeps only the current language's text of each row, so a
 * language change shows only after the tables are loaded again.
 */
#include "framework/text/TextManager.h"

#include "engine/base/Log.h"
#include "engine/runtime/Random.h"
#include "framework/assets/ResourceManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/util/UtilManager.h"

namespace Quillmoth {
namespace {

/// One row of a text table, with its text in each language by the language's name in capitals.
struct StringData {
    int INDEX = 0;
    std::optional<std::map<std::string, std::string>> SCRIPT;
};
BOOST_DESCRIBE_STRUCT(StringData, (), (INDEX, SCRIPT))

std::string Lookup(const std::unordered_map<int, std::string>& table, int index, std::string_view tableName) {
    if (const auto found = table.find(index); found != table.end())
        return found->second;
    Log::Warning("There is no {} text {}", tableName, index);
    return {};
}

} // namespace

void TextManager::DisposeObject() {
    m_DicLocalText.clear();
    m_DicBundleText.clear();
    SingletonSceneObject::DisposeObject();
}

void TextManager::LoadJson(std::string_view json, bool isLocal) {
    auto& table = isLocal ? m_DicLocalText : m_DicBundleText;
    // Clearing first means that no old row outlives a load, even where the new JSON lacks its id.
    table.clear();
    // The rows use capitals, so ChineseSimplified is looked up as CHINESESIMPLIFIED.
    const std::string language = ToUpper(LocalizationSettings::Instance().GetCurrentLanguageToString());
    for (StringData& row : UtilManager::ParseToJsonData<StringData>(json, isLocal ? "Local texts" : "Bundle texts")) {
        // A row without SCRIPT is skipped, so its id counts as unknown. A row that lacks the
        // language gets an empty text from operator[], so its id is known and gives no warning.
        // try_emplace keeps the first row of a repeated id.
        if (row.SCRIPT)
            table.try_emplace(row.INDEX, std::move((*row.SCRIPT)[language]));
    }
}

void TextManager::LoadLocalTextFile(std::string_view filePath) {
    // A missing asset leaves the table that was loaded before as it is.
    if (const auto asset = ResourceManager::LoadResource<TextAsset>(filePath))
        LoadJson(asset->text, true);
    else
        Log::Error("There is no built-in text table \"{}\"", filePath);
}

void TextManager::LoadBundleTextFile(const BundleName& bundle, std::string_view path) {
    if (const auto asset = ResourceManager::Instance().LoadBundleResource<TextAsset>(bundle, path))
        LoadJson(asset->text, false);
    else
        Log::Error("The bundle \"{}\" has no text table \"{}\"", bundle.Key(), path);
}

std::string TextManager::GetLocalText(int index) const {
    return Lookup(m_DicLocalText, index, "local");
}

std::string TextManager::GetBundleText(int index) const {
    return Lookup(m_DicBundleText, index, "bundle");
}

std::string TextManager::GetRandomLocalText(int min, int max) const {
    // The added one brings max into the draw: 3 and 5 give text 3, 4 or 5.
    return GetLocalText(Random::Range(min, max + 1));
}

std::string TextManager::GetRandomBundleText(int min, int max) const {
    return GetBundleText(Random::Range(min, max + 1));
}

} // namespace Quillmoth
