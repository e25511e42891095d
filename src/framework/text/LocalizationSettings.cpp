/*
 * Decides which language the player reads, from a saved choice, the device and the list in the
 * settings asset. GetCurrentLanguage caches nothing and reads the preference again each time, so a
 * new choice counts from the next call. The settings object itself stays constant, since the
 * choice lives in PreferenceManager.
 */
#include "framework/text/LocalizationSettings.h"

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "framework/assets/SettingsAsset.h"
#include "framework/storage/PreferenceManager.h"

#include <algorithm>

namespace Quillmoth {

const LocalizationSettings& LocalizationSettings::Instance() {
    return SettingsAsset<LocalizationSettings>(kASSET_NAME);
}

SystemLanguage LocalizationSettings::GetCurrentLanguage() const {
    if (const std::string choice = GetSaveData(); !choice.empty())
        return EnumFromName<SystemLanguage>(choice).value_or(DefaultLanguage());
    const auto ofDevice = EnumFromName<SystemLanguage>(App().GetPlatform().GetDevice().Language());
    return ofDevice && IsListed(*ofDevice) ? *ofDevice : DefaultLanguage();
}

std::string LocalizationSettings::FolderAmong(std::initializer_list<SystemLanguage> drawnIn) const {
    const SystemLanguage language = GetCurrentLanguage();
    // With Korean and Japanese drawn, a Korean player gets "Korean" and a French one "English".
    return EnumName(std::ranges::count(drawnIn, language) > 0 ? language : SystemLanguage::English);
}

void LocalizationSettings::SetLanguage(SystemLanguage language) const {
    // Picking the language already in use stores nothing, so without an earlier choice the
    // device's language is still followed.
    if (!IsCurrentLanguage(language) && IsListed(language))
        SaveData(language);
}

bool LocalizationSettings::IsListed(SystemLanguage language) const {
    return std::ranges::find(m_List, language, &LocalizationData::m_Language) != m_List.end();
}

std::string LocalizationSettings::GetSaveData() {
    return PreferenceManager::LoadString(kPREFERENCE_KEY);
}

void LocalizationSettings::SaveData(SystemLanguage language) {
    PreferenceManager::SaveString(kPREFERENCE_KEY, EnumName(language));
}

SystemLanguage LocalizationSettings::DefaultLanguage() const {
    const auto marked = std::ranges::find_if(m_List, &LocalizationData::m_IsDefault);
    return marked == m_List.end() ? SystemLanguage::English : marked->m_Language;
}

} // namespace Quillmoth
