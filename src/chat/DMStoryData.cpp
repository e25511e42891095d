/*
 * Picks a line's text by DMAssets::Language, so text and pictures follow the same language; the
 * default case is English.
 */
#include "chat/DMStoryData.h"

#include "chat/DMAssets.h"

const std::string& DMScriptData::GetText() const {
    switch (DMAssets::Language()) {
    case SystemLanguage::Korean: return KOREAN;
    case SystemLanguage::ChineseSimplified: return CHINESESIMPLIFIED;
    case SystemLanguage::ChineseTraditional: return CHINESETRADITIONAL;
    default: return ENGLISH;
    }
}
