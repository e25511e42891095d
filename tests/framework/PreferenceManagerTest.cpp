/*
 * Checks how PreferenceManager stores a described struct as JSON under the name of its type and
 * keeps the text it replaces under the same name with _BAK added. Load turns to the backup when
 * the main text cannot be read, and to the struct's own defaults when neither can.
 */
#include "FrameworkTest.h"

#include "engine/storage/KeyValueStore.h"
#include "framework/storage/PreferenceManager.h"

namespace {

struct NOTE {
    // No test saves -1 here, so finding it means that no stored text supplied the value.
    int COUNT = -1;
    int OTHER = -1;
};
BOOST_DESCRIBE_STRUCT(NOTE, (), (COUNT, OTHER))

using PreferenceManagerTest = Testing::FrameworkTest;

TEST_F(PreferenceManagerTest, EachSaveKeepsTheTextThatItReplaces) {
    EXPECT_EQ(PreferenceManager::Load<NOTE>().COUNT, -1);
    EXPECT_FALSE(PreferenceManager::HasKey<NOTE>());
    PreferenceManager::Save(NOTE{1, 0});
    EXPECT_FALSE(Store().HasKey("NOTE_BAK"));
    PreferenceManager::Save(NOTE{2, 0});
    PreferenceManager::SaveInt(kLOCAL_DATA::Tutorial, 1);

    Restart();
    EXPECT_EQ(PreferenceManager::Load<NOTE>().COUNT, 2);
    EXPECT_EQ(Store().GetString("NOTE_BAK"), R"({"COUNT":1,"OTHER":0})");
    EXPECT_EQ(Store().GetInt("Tutorial"), 1);
}

TEST_F(PreferenceManagerTest, ARecordSurvivesACorruptMainTextThroughItsBackup) {
    ExpectLog("The stored NOTE cannot be read");
    const std::string backup = R"({"COUNT":7})";
    // The last text is valid JSON with a wrong type for COUNT. Its OTHER of 5 must not leak into
    // the result, which keeps -1 because the backup names only COUNT.
    for (const char* corrupt : {"", "{\"COUNT\":3", "null", "[]", "12", "\xff\xfe", R"({"OTHER":5,"COUNT":"x"})"}) {
        SCOPED_TRACE(corrupt);
        Store().SetString("NOTE", corrupt);
        Store().SetString("NOTE_BAK", backup);
        const auto note = PreferenceManager::Load<NOTE>();
        EXPECT_EQ(note.COUNT, 7);
        EXPECT_EQ(note.OTHER, -1);
        EXPECT_EQ(Store().GetString("NOTE"), backup);
    }
}

TEST_F(PreferenceManagerTest, WhenNeitherTextCanBeReadTheStoreIsLeftAlone) {
    constexpr auto kBase64 = EncryptManager::kTYPE::Base64;
    PreferenceManager::Save(NOTE{1}, kBase64);
    PreferenceManager::Save(NOTE{2}, kBase64);

    ExpectLog("cannot be read");
    // Read without the encoding, both texts fail. The next load still finds 2, so this one wrote
    // nothing over them.
    EXPECT_EQ(PreferenceManager::Load<NOTE>().COUNT, -1);
    EXPECT_EQ(PreferenceManager::Load<NOTE>(kBase64).COUNT, 2);
}

} // namespace
