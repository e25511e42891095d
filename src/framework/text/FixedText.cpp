/*
 * Puts the gloss under the wording unless the current language is one of the three Chinese
 * entries; an empty gloss still adds the line break.
 */
#include "framework/text/FixedText.h"

#include "framework/text/LocalizationSettings.h"

std::string WithGloss(std::string_view wording, std::string_view gloss) {
    using enum SystemLanguage;
    const SystemLanguage language = LocalizationSettings::Instance().GetCurrentLanguage();
    std::string text(wording);
    if (language != ChineseSimplified && language != ChineseTraditional && language != Chinese)
        text.append("\n").append(gloss);
    return text;
}
