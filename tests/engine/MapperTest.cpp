/*
 * Pins down how described structs are read from and written to JSON, and how Format fills its
 * holes. Watch and Logbook between them cover numbers, text, an enum, a nested struct and a map of
 * lists. The expected strings are exact, so a change in order, spacing or defaults shows up here.
 */
#include "engine/json/Mapper.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

enum class Tide { Low, High };
BOOST_DESCRIBE_ENUM(Tide, Low, High)

struct Watch {
    int HOUR = 6;
    std::int64_t DT = 0;
};
// The order given here is the order in which the fields are written.
BOOST_DESCRIBE_STRUCT(Watch, (), (HOUR, DT))

struct Logbook {
    std::string NAME;
    Tide TIDE = Tide::Low;
    Watch WATCH;
    std::map<int, std::vector<Watch>> BY_DAY;
};
BOOST_DESCRIBE_STRUCT(Logbook, (), (NAME, TIDE, WATCH, BY_DAY))

TEST(MapperTest, ReadsOnlyWhatIsNamedAndWritesEverythingInOrder) {
    // Missing fields keep their defaults, as HOUR stays 6. The null leaves NAME empty, DT is
    // accepted as text, TIDE is read by name but written as 1, and OTHER is ignored.
    const auto book = FromJsonText<Logbook>(
        R"({"BY_DAY":{"3":[{"HOUR":1}]},"WATCH":{"DT":"1800000000000"},"TIDE":"High","NAME":null,"OTHER":1})");
    ASSERT_TRUE(book) << book.Error();
    EXPECT_EQ(ToJsonText(*book),
              R"({"NAME":"","TIDE":1,"WATCH":{"HOUR":6,"DT":1800000000000},"BY_DAY":{"3":[{"HOUR":1,"DT":0}]}})");
}

TEST(MapperTest, BadTextsNameThePlace) {
    // The path leads to the bad value, with list rows counted from zero. 3000000000 is above
    // 2147483647, the most an int holds.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"BY_DAY":{"3":[{},{"HOUR":true}]}})", "BY_DAY.3[1].HOUR: expected a whole number"},
        {R"({"WATCH":{"HOUR":3000000000}})", "WATCH.HOUR: the number is too large"},
        {R"({"BY_DAY":{"x":[]}})", "BY_DAY.x: the key is not a number"},
        {R"({"TIDE":"Neap"})", "TIDE: unknown name"},
        {R"({"OTHER":1})", "OTHER: unknown key"},
        {"[]", "expected an object"},
        {"{\n\"NAME\": }", "line 2"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_THAT(FromJsonText<Logbook>(text, UnknownKeys::Refuse).Error(), testing::HasSubstr(error));
}

TEST(MapperTest, AFailedOverwriteChangesNothing) {
    Logbook book{.NAME = "kept"};
    // NAME is valid and comes before the bad WATCH, yet it must not be taken over.
    EXPECT_FALSE(OverwriteFromJson(**ParseJson(R"({"NAME":"lost","WATCH":3})"), book));
    EXPECT_EQ(book.NAME, "kept");
}

TEST(FormatTest, FillsWhatItKnowsAndLeavesTheRest) {
    // The text put in for {1} contains {0} itself, which must not be filled in turn.
    EXPECT_EQ(Format("{1}-{0} {0:D2} {0:000}", 7, "a{0}"), "a{0}-7 07 007");
    EXPECT_EQ(Format("{0:f2} {1:0.##} {2:N0} {2:#,##0}", 3.0, 2.5, -1234567), "3.00 2.5 -1,234,567 -1,234,567");
    EXPECT_EQ(Format("{ {} {x} {3} {-1} {0", 1), "{ {} {x} {3} {-1} {0");
}

} // namespace
} // namespace Engine
