/*
 * Maps a locale's language code to the name the game uses; only Chinese depends on the country.
 */
#include "platform/desktop/Languages.h"

#include <map>

namespace Engine {

std::string_view LanguageName(std::string_view language, std::string_view country) {
    // Any other country, or none at all, means simplified characters.
    if (language == "zh")
        return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";

    // Keys and names are literals, so the view returned stays valid for the whole run.
    static const std::map<std::string_view, std::string_view> kNames{
        {"de", "German"},  {"en", "English"},  {"es", "Spanish"},    {"fr", "French"},     {"id", "Indonesian"},
        {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"pt", "Portuguese"}, {"ru", "Russian"},
        {"th", "Thai"},    {"tr", "Turkish"},  {"vi", "Vietnamese"},
    };
    const auto found = kNames.find(language);
    return found == kNames.end() ? std::string_view{} : found->second;
}

} // namespace Engine
