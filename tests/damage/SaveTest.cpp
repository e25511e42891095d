/*
 * Starts the game on damaged stored data and on a full disk. Extreme but readable records have to
 * be played on, an unreadable record has to give way to its backup, and a damaged store file has
 * to be either read or set aside unchanged. On a full disk the failure has to be shown and what
 * was stored before must survive. The order of storing, quitting and entering matters throughout,
 * since the damage has to be in place before the game reads it.
 */
#include "DamageTest.h"
#include "engine/base/Files.h"
#include "engine/json/Mapper.h"
#include "engine/storage/KeyValueStore.h"
#include "support/FullDisk.h"

namespace Testing {
namespace {

using namespace Engine;
using DamagedSaveTest = DamageTest;

TEST_F(DamagedSaveTest, ExtremeValuesArePlayedOn) {
    ForEachSeed(6, [this] {
        // Values keeps the record readable, so the odd values get past the parser and into play.
        Store().SetString("GAME_DATA", m_Mutator.Values(ToJsonText(LivedInSave()), 6));
        Store().SetString("CONFIG_DATA", m_Mutator.Anyhow(ToJsonText(CONFIG_DATA{}), 3));
        for (const char* key :
             {"Tutorial", "SuccessDistractor", "FailurDistractor", "IvroPlayRewardCount", "NewUser", "PlayTime",
              "IvroUnlockChapterIndex", "IvroBuyPackage7006", "IvroBuyPackage7041", "Quillmoth_Localization"}) {
            // The same key may hold a number or a text, so readers also meet the kind they do not
            // expect.
            if (m_Mutator.OneIn(2))
                Store().SetInt(key, static_cast<int>(m_Mutator.Number()));
            else
                Store().SetString(key, m_Mutator.OneIn(3) ? m_Mutator.Text() : std::to_string(m_Mutator.Number(true)));
        }
        TryToEnter();
        OpenAnything();
        Play(200);
    });
}

TEST_F(DamagedSaveTest, AnUnreadableRecordGivesWayToItsBackup) {
    ForEachSeed(3, [this] {
        const GAME_DATA save = LivedInSave();
        const std::string sound = ToJsonText(save);
        std::string damaged = sound;
        // Anyhow may leave the text readable or cut it down to nothing, so it draws until neither
        // is true. It starts from the sound text each time, because it could not parse its own
        // broken result.
        while (FromJsonText<GAME_DATA>(damaged) || damaged.empty())
            damaged = m_Mutator.Anyhow(sound, 20);
        Store().SetString("GAME_DATA", damaged);
        Store().SetString("GAME_DATA_BAK", sound);

        ASSERT_TRUE(TryToEnter());
        EXPECT_TRUE(Complained("The stored GAME_DATA cannot be read"));
        EXPECT_EQ(Saved().LAST_EPISODE_INDEX, save.LAST_EPISODE_INDEX);
        // The backup must not have been overwritten with the unreadable record.
        EXPECT_EQ(StoredSave(Store(), "GAME_DATA_BAK").NICK, save.NICK);
        Play(30);
    });
}

TEST_F(DamagedSaveTest, AStoreFileIsReadOrSetAsideUntouched) {
    const std::filesystem::path file = DataFolder() / KeyValueStore::kFileName;
    const std::filesystem::path aside = file.string() + ".damaged-1";
    ForEachSeed(4, [&] {
        PrepareSave(Store(), LivedInSave());
        // The game is closed first, so that it does not write over the damaged file from memory.
        Quit();
        const std::string damaged = m_Mutator.Bytes(*ReadFile(file));
        ASSERT_TRUE(WriteFile(file, damaged, Durability::Cached));

        EXPECT_TRUE(TryToEnter());
        Play(30);
        EXPECT_FALSE(Complained("could not be saved"));
        // A copy set aside is not required, as the store may have read the damaged file. If there
        // is one, the log must name it and its bytes must match exactly.
        if (const Result<std::string> kept = ReadFile(aside)) {
            EXPECT_TRUE(Complained(aside.string()));
            EXPECT_TRUE(*kept == damaged);
            // Otherwise the next seed could find this copy and take it for its own.
            std::filesystem::remove(aside);
        }
    });
}

TEST_F(DamagedSaveTest, AFullDiskIsShownAndLosesNothingAlreadyStored) {
    ForEachSeed(2, [this] {
        GAME_DATA save = LivedInSave();
        save.ATTENDANCE_DT = Now();
        UseLanguage("English");
        EnterLobby(save);
        Restart();
        // Read after the restart and before the disk fills up, as the state that has to survive.
        const std::string stored = Store().GetString("GAME_DATA");
        {
            const FullDisk fullDisk(0);
            PassTitle();
            WaitUntil([this] { return static_cast<bool>(Sees("could not be saved")); }, 2);
            for (int tap = 0; tap < 50; ++tap) {
                // With no button in sight, Pick would divide by zero.
                if (const Playtest::Sight sight = Look(); !sight.buttons.empty())
                    TapAt(m_Mutator.Pick(sight.buttons).position);
                Wait(0.3);
            }
            // A start may be refused, but must not take the sound file for a damaged one.
            if (const Status opened = Driver().Open(); !opened) {
                EXPECT_THAT(opened.Error(), testing::HasSubstr("Cannot open the save file"));
            }
            // Still within the scope of the full disk, so anything written on closing meets it
            // too.
            Quit();
        }
        EXPECT_EQ(Store().GetString("GAME_DATA"), stored);
        EXPECT_TRUE(TryToEnter());
    });
}

} // namespace
} // namespace Testing
