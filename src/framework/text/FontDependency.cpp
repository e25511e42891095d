/*
 * Checks the language only in OnCreate, so a later change leaves the label's font alone.
 */
#include "framework/text/FontDependency.h"

#include "framework/text/LocalizationSettings.h"

void FontDependency::OnCreate() {
    if (!LocalizationSettings::Instance().IsCurrentLanguage(SystemLanguage::English))
        m_Label->SetFont(m_Font);
}
