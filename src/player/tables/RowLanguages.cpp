/*
 * Answers two questions from the language the game currently runs in: whether a row's flags cover
 * that language, and which language folder a DLC story reads its text from.
 */
#include "framework/text/LocalizationSettings.h"
#include "player/tables/LobbyRows.h"

bool LanguageBoolData::IsSupportCurrentLanguage() const {
    switch (LocalizationSettings::Instance().GetCurrentLanguage()) {
    case SystemLanguage::Korean: return KOREAN;
    case SystemLanguage::English: return ENGLISH;
    case SystemLanguage::Japanese: return JAPANESE;
    case SystemLanguage::ChineseTraditional: return CHINESETRADITIONAL;
    case SystemLanguage::ChineseSimplified: return CHINESESIMPLIFIED;
    case SystemLanguage::Spanish: return SPANISH;
    case SystemLanguage::Russian: return RUSSIAN;
    case SystemLanguage::German: return GERMAN;
    case SystemLanguage::French: return FRENCH;
    // A language without a flag of its own counts as unsupported.
    default: return false;
    }
}

std::string DLCTableData::GetLanguageName() const {
    const SystemLanguage current = LocalizationSettings::Instance().GetCurrentLanguage();
    // Simplified Chinese keeps its own folder even when its flag is off. Other uncovered languages
    // fall back: with RUSSIAN false, a Russian player gets the English name.
    const bool hasText = LANGUAGE.IsSupportCurrentLanguage() || current == SystemLanguage::ChineseSimplified;
    return EnumName(hasText ? current : SystemLanguage::English);
}
