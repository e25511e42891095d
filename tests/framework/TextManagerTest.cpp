/*
 * Checks how the language is chosen and stored, and how text tables are loaded and read. The
 * language tests set the stored choice and the device's language by hand, then ask the settings
 * for the result. The table test loads twice into one table, so what the first load brought must
 * be gone after the second.
 */
#include "FrameworkTest.h"

#include "engine/storage/KeyValueStore.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/text/TextManager.h"

namespace {

using TextManagerTest = Testing::FrameworkTest;

TEST_F(TextManagerTest, TheLanguageIsTheChoiceElseTheDevicesElseTheDefault) {
    struct Case {
        const char* stored;
        const char* device;
        const char* expected;
    };
    // A stored name beats the device's, even when it cannot be read: "Klingon" gives English
    // although the device says ChineseSimplified.
    for (const Case& test : {Case{"", "ChineseSimplified", "ChineseSimplified"}, Case{"", "Chinese", "English"},
                             Case{"", "Unknown", "English"}, Case{"Korean", "ChineseSimplified", "Korean"},
                             Case{"Klingon", "ChineseSimplified", "English"}}) {
        Store().SetString("Quillmoth_Localization", test.stored);
        Platform().GetDevice().language = test.device;
        EXPECT_EQ(LocalizationSettings::Instance().GetCurrentLanguageToString(), test.expected) << test.device;
    }
}

TEST_F(TextManagerTest, OnlyAnotherListedLanguageIsStored) {
    const LocalizationSettings& settings = LocalizationSettings::Instance();
    // Neither call stores anything: English is already in use, and Korean is not on the list.
    settings.SetLanguage(SystemLanguage::English);
    settings.SetLanguage(SystemLanguage::Korean);
    EXPECT_EQ(LocalizationSettings::GetSaveData(), "");
    settings.SetLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(LocalizationSettings::GetSaveData(), "ChineseSimplified");
}

TEST_F(TextManagerTest, ALoadReplacesOneTableAndCopesWithOddRows) {
    TextManager& texts = TextManager::Instance();
    texts.LoadJson(R"([{"INDEX": 9, "SCRIPT": {"ENGLISH": "Old"}}])", false);
    texts.LoadJson(R"([{"INDEX": 1, "SCRIPT": {"ENGLISH": "First {0}", "KOREAN": "x"}},
                       {"INDEX": 1, "SCRIPT": {"ENGLISH": "Second"}},
                       {"INDEX": 2, "SCRIPT": {"KOREAN": "x"}}, {"INDEX": 3, "SCRIPT": null}])",
                   false);
    // Two rows have the index 1 and the first one wins; its {0} is filled with 42.
    EXPECT_EQ(BundleText(1, 42), "First 42");
    // Row 2 has no English text, so the pick from the range 2 to 2 is empty.
    EXPECT_EQ(texts.GetRandomBundleText(2, 2), "");
    EXPECT_FALSE(texts.HasBundleText(3));
    // This text comes from the other table, which the loads above must leave as it was.
    EXPECT_EQ(LocalText(Constants::kTEXT_CONFIRM), "OK");

    ExpectLog("no bundle text 9");
    EXPECT_EQ(BundleText(9), "");
}

} // namespace
