#include "Gallery.h"

#include "engine/widgets/Widget.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

class GalleryTest : public GameTest {
protected:
    GalleryTest() : GameTest(DescribeGallery()) {}
};

TEST_F(GalleryTest, ShowsEveryWidgetInBothLanguages) {
    Start();
    Wait(0.75);
    EXPECT_THAT(Look().flaws, testing::IsEmpty());
    EXPECT_TRUE(Sees("struck and gold words wrap; [other] brackets stay."));
    EXPECT_TRUE(Sees("删除线和红色"));

    for (const int percent : {60, 100, 150}) {
        Platform().GetRenderer().SetPixelScale(Engine::Fraction(percent, 100));
        EXPECT_EQ(Driver().Capture().height, 1280 * percent / 100);
        Shot(fmt::format("gallery-{}", percent));
    }
}

TEST_F(GalleryTest, TheListStartsAtItsTopAndScrollsByDragAndWheel) {
    Start();
    EXPECT_TRUE(CanTap("Gallery.Report", "Four"));
    EXPECT_FALSE(CanTap("Gallery.Report", "Five"));

    Drag({180, 1200}, {180, 900});
    Wait(2);
    EXPECT_FALSE(CanTap("Gallery.Report", "One"));
    Driver().TurnWheel({180, 1000}, 5);
    Wait(2);
    ExpectLog("Gallery: One");
    Tap("Gallery.Report", "One");
}

TEST_F(GalleryTest, CurlyQuotesAreNarrowInEnglish) {
    const auto widthOf = [this](const std::string& text) {
        return Build(R"({"Label": {"Text": ")" + text + R"("}})").GetComponent<Engine::Widget>()->Width();
    };
    EXPECT_NEAR(widthOf("“It’s”"), widthOf(R"(\"It's\")"), 6);
}

TEST_F(GalleryTest, PaintsNothingOnceItIsAtRest) {
    Start();
    Wait(4);
    Engine::App().Draw();
    Wait(1);
    Engine::App().Draw();
    EXPECT_THAT(Platform().GetRenderer().Repainted(), testing::IsEmpty());
}

} // namespace
} // namespace Testing
