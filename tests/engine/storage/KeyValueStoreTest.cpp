/*
 * Opens a key-value store in a temporary folder and checks what is left on disk after closing,
 * crashing, a full disk and damage to the file. Values live in the open store until a flush or a
 * close writes them. AfterACrash looks at the disk while the store is still open, and reopening
 * the store shows what a normal end leaves. Only one store can hold a folder at a time, so a test
 * must close its own before it opens the next.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/base/Files.h"
#include "support/FullDisk.h"
#include "support/LogTest.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

using testing::HasSubstr;

class KeyValueStoreTest : public Testing::LogTest {
protected:
    std::unique_ptr<KeyValueStore> Open() const { return std::move(*KeyValueStore::Open(m_Folder.Path())); }

    /// What the next start would find if the process died now.
    std::string AfterACrash(std::string_view key) const {
        // The copy is needed because closing the store would flush it and hide what was unsaved,
        // and a second store cannot open the same folder.
        const Testing::TempFolder copy;
        std::filesystem::copy(m_Folder.Path(), copy.Path());
        return (*KeyValueStore::Open(copy.Path()))->GetString(key, "absent");
    }

    Testing::TempFolder m_Folder;
    std::filesystem::path m_File = m_Folder / KeyValueStore::kFileName;
};

TEST_F(KeyValueStoreTest, ValuesKeepTheirKindAcrossRunsAndClosingFlushes) {
    // The quote would end a string in SQL and the zero byte would end a C string, so both must be
    // treated as plain data. The length of 10 counts 灯 as three bytes.
    const std::string awkward("'); --\0灯", 10);
    auto store = Open();
    store->SetString("text", "7");
    store->SetInt("number", -7);
    store->SetString(awkward, awkward);
    store->SetString("empty", "");
    store->SetInt("gone", 1);
    EXPECT_TRUE(store->Flush());
    // The key has already been flushed, so closing must write the deletion as well as new values.
    store->DeleteKey("gone");
    store.reset();

    store = Open();
    EXPECT_EQ(store->GetString("text"), "7");
    // "7" was stored as text and is not converted, so the default of 3 comes back.
    EXPECT_EQ(store->GetInt("text", 3), 3);
    EXPECT_EQ(store->GetInt("number"), -7);
    EXPECT_EQ(store->GetString(awkward), awkward);
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_FALSE(store->HasKey("gone"));
    store->DeleteAll();
    store.reset();
    EXPECT_FALSE(Open()->HasKey("text"));
}

TEST_F(KeyValueStoreTest, AFailedFlushIsRaisedKeepsTheLastGoodStateAndIsTriedAgain) {
    const auto store = Open();
    int failures = 0;
    const Subscription listener = store->OnFlushFailed().Subscribe([&](const std::string&) { ++failures; });
    store->SetString("a", "good");
    EXPECT_EQ(AfterACrash("a"), "absent");
    ASSERT_TRUE(store->Flush());

    store->SetString("a", "newer");
    store->SetString("b", std::string(1 << 20, 'x'));
    ExpectLog("could not be saved");
    {
        // The limit of 64 KiB is too small for the value of 1 MiB. The block ends the shortage
        // before AfterACrash needs room for its copy.
        const Testing::FullDisk fullDisk(64 << 10);
        EXPECT_FALSE(store->Flush());
    }
    EXPECT_EQ(failures, 1);
    // The failed flush must not leave half of its work: "a" was small enough to fit but still has
    // its old value on disk.
    EXPECT_EQ(AfterACrash("a"), "good");

    // Nothing is set again before this call, so the store must have kept the changes that could
    // not be written.
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(AfterACrash("a"), "newer");
}

TEST_F(KeyValueStoreTest, EachDamagedFileIsSetAsideUntouched) {
    // The temporary store closes at the end of this line, which writes the value. Its size makes
    // the file long enough for the change at offset 8192 below.
    Open()->SetString("save", std::string(50'000, 'x'));
    const std::string good = *ReadFile(m_File);
    // Three kinds of damage: a file that is no store at all, one that breaks off halfway, and one
    // that begins properly but has 64 bytes overwritten further in.
    const std::string damaged[] = {std::string(5000, '?'), good.substr(0, good.size() / 2),
                                   std::string(good).replace(8192, 64, 64, '\xFF')};
    ExpectLog("it is kept as");
    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(WriteFile(m_File, bytes));
        EXPECT_FALSE(Open()->HasKey("save"));
    }
    // The copies are numbered from 1 in the order they were found, and a later one must not
    // replace an earlier one.
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(*ReadFile(fmt::format("{}.damaged-{}", m_File.string(), index + 1)) == damaged[index]) << index;
}

TEST_F(KeyValueStoreTest, RefusesASecondCopyAndAFolderThatCannotBeWritten) {
    auto first = Open();
    EXPECT_THAT(KeyValueStore::Open(m_Folder.Path()).Error(), HasSubstr("Another copy"));
    first.reset();
    EXPECT_TRUE(KeyValueStore::Open(m_Folder.Path()));
    // The parent here is a file, so the folder cannot be created.
    EXPECT_THAT(KeyValueStore::Open(m_File / "below").Error(), HasSubstr("Cannot write to the data folder"));
}

} // namespace
} // namespace Engine
