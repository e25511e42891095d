/*
 * Runs the gallery without a window and checks its widgets by what can be seen, tapped and logged,
 * and by the pixels of captured pictures. Input goes in as events or through the driver, and
 * frames have to run before a picture or a log can show its effect. Positions are pixels of the
 * 720 x 1280 picture, counted from the top left.
 */
#include "Gallery.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Input.h"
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
    // The tags for struck and gold text are gone from what is seen, but [other] is no tag and
    // stays as it was written.
    EXPECT_TRUE(Sees("struck and gold words wrap; [other] brackets stay."));
    EXPECT_TRUE(Sees("删除线和红色"));

    for (const int percent : {60, 100, 150}) {
        Platform().GetRenderer().SetPixelScale(Engine::Fraction(percent, 100));
        // At 60 percent the picture is 768 pixels high, at 150 percent 1920.
        EXPECT_EQ(Driver().Capture().height, 1280 * percent / 100);
        Shot(fmt::format("gallery-{}", percent));
    }
}

TEST_F(GalleryTest, AButtonLooksPressedWhileItIsHeld) {
    // The button's left edge and its middle, in a row of the button alone.
    constexpr int kRow = 470 * 720;
    // Adds up red, green and blue, so a darker pixel gives a smaller sum.
    const auto brightness = [](std::uint32_t pixel) {
        return (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF);
    };
    Start();
    Wait(1);
    const Engine::Image before = Driver().Capture();

    Engine::App().PushInput({.type = Engine::InputEvent::Type::PointerDown, .position = {160, 470}});
    RunFrames(1);
    const Engine::Image pressed = Driver().Capture();
    Shot("gallery-pressed");
    // The button reaches from x = 20 to 300. Pixel 10 is background beside it and 23 lies just
    // inside its edge, so when it shrinks, 23 shows the background too.
    EXPECT_EQ(pressed.pixels[kRow + 23], before.pixels[kRow + 10]) << "a held button shrinks";
    EXPECT_NE(before.pixels[kRow + 23], before.pixels[kRow + 10]);
    EXPECT_LT(brightness(pressed.pixels[kRow + 160]), brightness(before.pixels[kRow + 160]));

    ExpectLog("Gallery: button.");
    Engine::App().PushInput({.type = Engine::InputEvent::Type::PointerUp, .position = {160, 470}});
    RunFrames(1);
    const Engine::Image released = Driver().Capture();
    for (int x = 0; x < 340; ++x)
        ASSERT_EQ(released.pixels[kRow + x], before.pixels[kRow + x]) << x;
}

TEST_F(GalleryTest, TheListStartsAtItsTopAndScrollsByDragAndWheel) {
    Start();
    // The fourth row starts about 340 down in a list 380 high, so part of it can be tapped. The
    // fifth starts below the edge.
    EXPECT_TRUE(CanTap("Gallery.Report", "Four"));
    EXPECT_FALSE(CanTap("Gallery.Report", "Five"));

    // Dragging up by 300 is more than the first row needs to leave the list. The wait lets the
    // scrolling settle.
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
    // The straight quotes carry backslashes because the text is pasted into JSON. Many Chinese
    // fonts draw curly quotes a full character wide, which would make the first text much wider.
    EXPECT_NEAR(widthOf("“It’s”"), widthOf(R"(\"It's\")"), 6);
}

TEST_F(GalleryTest, PaintsNothingOnceItIsAtRest) {
    Start();
    // Four seconds outlast the sparks and the turning clip. The first drawing brings the picture
    // up to date, so the second must find nothing to do.
    Wait(4);
    Engine::App().Draw();
    Wait(1);
    Engine::App().Draw();
    EXPECT_THAT(Platform().GetRenderer().Repainted(), testing::IsEmpty());
}

} // namespace
} // namespace Testing
