/*
 * Drives widgets, clips and particles in a running game with simulated touches, keys and time.
 * Show builds a root that carries a Notebook, and handlers in the JSON write words into it.
 * TakeNotes returns those words and empties the notebook, so each check sees only what happened
 * since the previous one. Show has to come first in a test, because the other helpers go through
 * the root it stores.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Particles.h"
#include "engine/runtime/Application.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

// The centre of a 720 by 1280 screen. Pointer positions count y downwards and object positions
// count it upwards, so a widget at [0, 200] is tapped at kMiddle - {0, 200}.
constexpr Vec2 kMiddle{360, 640};

class Notebook : public Component {
public:
    void Note(const std::string& word) { notes += word; }

    std::string notes;

    DESCRIBE_COMPONENT(Notebook, Component, Note)
};

class WidgetTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Start();
        App().Templates().Components().Add<Notebook>();
    }

    void Show(std::string_view children) {
        m_Root = &Build(Format(R"({"Notebook": {}, "children": [{0}]})", children));
    }
    SceneObject& At(std::string_view path) const { return *m_Root->Find(path); }
    template <class T>
    T& The() const {
        return *m_Root->GetComponentInChildren<T>();
    }
    std::string TakeNotes() const { return std::exchange(The<Notebook>().notes, {}); }

private:
    SceneObject* m_Root = nullptr;
};

TEST_F(WidgetTest, OnlyTheTopmostBoxIsHitByDepthThenByOrder) {
    // The clip cuts the 200 wide button of "High" down to 40, which is 20 to each side of the
    // centre. A tap 50 to the right therefore misses it and falls to the two below, which share a
    // depth, so the later sibling wins.
    Show(R"({"name": "High", "Panel": {"Depth": 5, "Clip": [40, 40]},
             "Button": {"Size": [200, 200], "OnClick": ["Notebook.Note", "high"]}},
            {"Button": {"Size": [200, 200], "OnClick": ["Notebook.Note", "early"]}},
            {"Button": {"Size": [200, 200], "OnClick": ["Notebook.Note", "late"]}})");
    TapAt(kMiddle);
    EXPECT_EQ(TakeNotes(), "high");
    TapAt(kMiddle + Vec2{50, 0});
    EXPECT_EQ(TakeNotes(), "late") << "outside the clip";
    // The buttons reach 100 from the centre, so a release at 300 is off the one that was pressed
    // and must not count as a click.
    Drag(kMiddle + Vec2{50, 0}, kMiddle + Vec2{300, 0});
    EXPECT_EQ(TakeNotes(), "") << "released elsewhere";
    EXPECT_EQ(Look().buttons.size(), 2U) << "the covered button cannot be reached";
}

TEST_F(WidgetTest, DraggingAListScrollsItInsteadOfClickingAndItComesToRestInside) {
    // Content 1000 high in a view of 400 leaves 600 to scroll, so its position runs from -300 at
    // the top to 300 at the end.
    Show(R"({"ScrollView": {"Size": [400, 400], "Content": "Content"}, "children": [{"name": "Content", "children": [
            {"Fill": {"Size": [400, 1000]}, "Button": {"OnClick": ["Notebook.Note", "row"]}}]}]})");
    const SceneObject& content = The<ScrollView>().Content();
    The<ScrollView>().ResetPosition();
    EXPECT_EQ(content.Position().y, -300);

    // The pointer moves up by 380, which alone would bring the content from -300 to 80. The fling
    // carries it the rest of the way, and the end at 300 stops it.
    Drag(kMiddle + Vec2{0, 190}, kMiddle - Vec2{0, 190});
    Wait(3);
    EXPECT_EQ(content.Position().y, 300) << "flung to the end, and no further";
    EXPECT_EQ(TakeNotes(), "");
    TapAt(kMiddle);
    EXPECT_EQ(TakeNotes(), "row");

    App().PushInput({.type = InputEvent::Type::Wheel, .wheel = 1});
    Wait(1);
    // One step of the wheel moves the content back by 120: 300 - 120 = 180.
    EXPECT_EQ(content.Position().y, 180);
}

TEST_F(WidgetTest, AGridSortsNamesAsNumbersAndSkipsHiddenChildren) {
    // Compared as plain text, "10_1" would come first and "9_20" before "9_3". Compared by number
    // the order is 9_3, 9_20, 10_1, and the inactive "1" takes up no cell. With two columns the
    // third child starts the second row.
    Show(R"({"name": "Grid", "Grid": {"Columns": 2, "Sorting": "ByName", "Pivot": "Top"}, "children": [
            {"name": "10_1"}, {"name": "1", "active": false}, {"name": "9_20"}, {"name": "9_3"}]})");
    The<Grid>().Reposition();
    EXPECT_EQ(At("Grid/9_3").Position(), (Vec2{-50, 0}));
    EXPECT_EQ(At("Grid/9_20").Position(), (Vec2{50, 0}));
    EXPECT_EQ(At("Grid/10_1").Position(), (Vec2{-50, -100}));
}

TEST_F(WidgetTest, TogglesOfAGroupExcludeEachOtherAndASliderFollowsThePointer) {
    Show(R"({"name": "A", "position": [0, 300], "Toggle": {"Group": "..", "IsOn": true}},
            {"name": "B", "position": [0, 200], "Toggle": {"Group": "..", "OnChange": ["Notebook.Note", "b"]}},
            {"Sprite": {"Name": "bar_fill", "Size": [400, 20]}, "ProgressBar": {"Foreground": "."}, "Slider": {}})");
    // The second tap finds B already on and changes nothing, so "b" is noted once. Turning B on
    // has switched A off, as both name their parent as the group.
    TapAt(kMiddle - Vec2{0, 200});
    TapAt(kMiddle - Vec2{0, 200});
    EXPECT_EQ(TakeNotes(), "b");
    EXPECT_FALSE(At("A").GetComponent<Toggle>()->IsOn());

    // The bar is 400 wide and centred at 360, so it starts at 160. The pointer ends at x = 460,
    // and (460 - 160) / 400 = 0.75. Its distance above or below the bar makes no difference once
    // the drag has begun.
    Drag(kMiddle, kMiddle + Vec2{100, 300});
    EXPECT_FLOAT_EQ(The<Slider>().Value(), 0.75F);
}

TEST_F(WidgetTest, AnInputTakesWholeCharactersUpToItsLimitAndNoTags) {
    Show(
        R"({"Label": {}, "TextInput": {"Label": ".", "MaxLength": 6, "OnSubmit": ["Notebook.Note", {"textOf": "."}]}})");
    // The typed text has 8 characters and the limit of 6 keeps "[b]灯塔守". Backspace then removes
    // one whole character of three UTF-8 bytes. The "[b]" stays visible as text instead of turning
    // the rest bold.
    Type("[b]灯塔守夜人");
    Press(Key::Backspace);
    Press(Key::Enter);
    EXPECT_EQ(TakeNotes(), "[b]灯塔");
    EXPECT_TRUE(Sees("[b]灯塔"));
}

TEST_F(WidgetTest, EnterDoesNotSubmitAnInputThatIsCovered) {
    Show(R"({"Label": {}, "TextInput": {"Label": ".", "OnSubmit": ["Notebook.Note", "sent"]}},
            {"name": "Popup", "TouchBox": {"Size": [720, 1280]}})");
    Press(Key::Enter);
    EXPECT_EQ(TakeNotes(), "");
    // With the popup gone the input can be reached again, and the same key now submits it.
    At("Popup").SetActive(false);
    Press(Key::Enter);
    EXPECT_EQ(TakeNotes(), "sent");
}

TEST_F(WidgetTest, LabelsWrapByTheRulesOfTheirScriptAndShrinkToFit) {
    Show(R"({"name": "Free", "Label": {"FontSize": 20, "LineHeight": 1, "Size": [80, 0], "Overflow": "Grow"}},
            {"name": "Boxed", "Label": {"FontSize": 40, "Size": [200, 50]}})");
    Label& label = *At("Free").GetComponent<Label>();
    // A width of 80 at size 20 holds four full-width characters. "。" may not begin a line, so 四
    // moves down with it: 一二三, 四。五六, 七, which makes three lines instead of two. Tags take up no
    // width, and an empty text still has the height of one line.
    const std::pair<std::string, float> lineCounts[] = {
        {"一二三四", 1}, {"一二三四。五六七", 3}, {"tide [FF0000]tide[-] tide", 2}, {"a\n\nb", 3}, {"", 1},
    };
    for (const auto& [text, lines] : lineCounts) {
        label.SetText(text);
        EXPECT_EQ(label.Height(), lines * 20) << text;
    }

    // Only complete, known tags disappear. An unknown name, a colour with a wrong digit and a lone
    // bracket remain as text.
    label.SetText("[b]a[/b][-][x][12345G][");
    EXPECT_EQ(label.PlainText(), "a[x][12345G][");
    // The second argument is the part of the text that is still to come. Wrapping takes it into
    // account, so "ti" is already on the second line where "tidewater" will stand and does not
    // jump there halfway through the word.
    label.SetText("tide [b]ti", "dewater[/b]");
    EXPECT_GE(label.Height(), 40) << "the word being typed already stands on its final line";

    Label& boxed = *At("Boxed").GetComponent<Label>();
    boxed.SetText("一二三四五六七八");
    // Eight full-width characters fit the width of 200 at size 25 and no larger: 8 x 25 = 200.
    EXPECT_EQ(boxed.PrintedFontSize(), 25);
    EXPECT_TRUE(boxed.Fits());
}

TEST_F(WidgetTest, AClipRaisesEachEventOnceAndParticlesStopByThemselves) {
    Show(R"({"name": "Boat", "Animation": {"PlayOnEnable": true, "Clips": [{
              "Tracks": [{"Position": [[0, [0, 0]], [1, [100, 0]]]}],
              "Events": [[0.25, ["Notebook.Note", "a"]], [1, ["Notebook.Note", "b"]]]}]}},
            {"Particles": {"Name": "sparkle", "Duration": 0.25, "Rate": 60, "Lifetime": [0.5, 0.5]}})");
    // Half a second is the middle of the movement from 0 to 100. The particles are emitted for
    // 0.25 seconds and live for 0.5, so the last ones are gone at about 0.75.
    Wait(0.5);
    EXPECT_NEAR(At("Boat").Position().x, 50, 1);
    EXPECT_TRUE(The<Particles>().IsPlaying());
    // Time now runs past the end of the clip at 1 second. The event placed exactly on the end must
    // still be raised, once, and the object must rest on the last key.
    Wait(1);
    EXPECT_EQ(At("Boat").Position().x, 100);
    EXPECT_EQ(TakeNotes(), "ab");
    EXPECT_FALSE(The<Animation>().IsPlaying() || The<Particles>().IsPlaying());
}

} // namespace
} // namespace Engine
