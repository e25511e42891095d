/*
 * Checks the basic helpers for files, checksums and encodings. The file tests work in a temporary
 * folder and cover replacement, failure and the names accepted as plain. The digest tests compare
 * with known values and feed the parsers malformed text.
 */
#include "engine/base/Digest.h"
#include "engine/base/FileWriter.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(FilesTest, AFileIsReplacedWholeOrNotAtAll) {
    const Testing::TempFolder folder;
    const std::filesystem::path file = folder / "notes/today";
    ASSERT_TRUE(WriteFile(file, "old"));
    // The temporary writer is destroyed at the end of this line without a commit. The old content
    // must survive, and the single directory entry shows that no partial file stays behind.
    FileWriter(file).Append("never committed");
    EXPECT_EQ(*ReadFile(file), "old");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder / "notes")), 1);

    // "today" is a file, so nothing can be created below it, and the error has to name the path.
    EXPECT_THAT(WriteFile(file / "below", "x").Error(), testing::HasSubstr("today/below"));
    EXPECT_FALSE(ReadFile(folder.Path()));
}

TEST(FilesTest, APlainNameCannotLeaveItsFolder) {
    EXPECT_TRUE(IsPlainFileName("公告..1.png"));
    for (const char* name : {"", ".", "..", "../x", "/x", "a\\b", "a\nb"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    // The explicit length keeps the zero byte in the name; without it the view would end after "a"
    // and be accepted.
    EXPECT_FALSE(IsPlainFileName(std::string_view("a\0b", 3)));
}

TEST(DigestTest, MatchesThePublishedValues) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Passing an earlier result continues the checksum, so two pieces give the same value as
    // "123456789" in one go.
    EXPECT_EQ(Crc32("6789", Crc32("12345")), 0xCBF43926U);
    // The value is the first 16 bytes of the SHA-256 of "abc".
    EXPECT_EQ(Hash128::Of("abc").ToString(), "ba7816bf8f01cfea414140de5dae2223");
    EXPECT_EQ(Hash128::Parse("BA7816BF8F01CFEA414140DE5DAE2223"), Hash128::Of("abc"));
    EXPECT_FALSE(Hash128::Parse("ba78"));
    EXPECT_FALSE(Hash128::Parse("bx7816bf8f01cfea414140de5dae2223"));
}

TEST(DigestTest, Base64GoesBothWaysAndRefusesTheMalformed) {
    // One, two and three bytes cover the three possible endings: two padding signs, one, and none.
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "{\"a\""})
        EXPECT_FALSE(DecodeBase64(text)) << text;
}

} // namespace
} // namespace Engine
