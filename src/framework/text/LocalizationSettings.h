#pragma once

#include "engine/base/Names.h"
#include "framework/core/Namespaces.h"

#include <boost/describe/class.hpp>

#include <vector>

/// Stored, and keyed in the text tables, by name. Some devices say Chinese without a script.
BOOST_DEFINE_ENUM_CLASS(SystemLanguage, English, Korean, Japanese, ChineseSimplified, ChineseTraditional, Spanish,
                        Russian, French, German, Portuguese, Chinese)

namespace Quillmoth {

/// One language that the game is written in.
struct LocalizationData {
    SystemLanguage m_Language = SystemLanguage::English;
    bool m_IsDefault = false;
};
BOOST_DESCRIBE_STRUCT(LocalizationData, (), (m_Language, m_IsDefault))

/// The built-in list of languages, and which of them the player reads.
class LocalizationSettings {
public:
    static constexpr std::string_view kASSET_NAME = "LocalizationSettings";
    static constexpr std::string_view kPREFERENCE_KEY = "Quillmoth_Localization";

    /// Without the asset the list is empty, and the language is English.
    static const LocalizationSettings& Instance();

    /// The stored choice, else the device's language if it is listed, else the default.
    SystemLanguage GetCurrentLanguage() const;
    std::string GetCurrentLanguageToString() const { return EnumName(GetCurrentLanguage()); }
    bool IsCurrentLanguage(SystemLanguage language) const { return language == GetCurrentLanguage(); }
    /// The folder of a picture: the current language's if it is drawn in that, else the English one.
    std::string FolderAmong(std::initializer_list<SystemLanguage> drawnIn) const;
    /// Stores a listed language as the choice. The text tables follow at their next load.
    void SetLanguage(SystemLanguage language) const;

    const std::vector<LocalizationData>& GetLanguageList() const { return m_List; }
    bool IsListed(SystemLanguage language) const;

    /// The name of the stored choice; empty without one.
    static std::string GetSaveData();
    static void SaveData(SystemLanguage language);

private:
    SystemLanguage DefaultLanguage() const;

    std::vector<LocalizationData> m_List;

    BOOST_DESCRIBE_CLASS(LocalizationSettings, (), (), (), (m_List))
};

} // namespace Quillmoth
