/*
 * Builds object trees from JSON templates and checks both what comes out and what is reported when
 * a template is wrong. The fixture starts the game, registers a component type of its own and
 * defines two templates that the tests include by their short names. One test follows parameters,
 * child overrides and a click handler through a finished tree. The other hands faulty texts to the
 * library one at a time and expects a log line, a null result and no leftover object.
 */
#include "engine/runtime/Application.h"
#include "engine/scene/Scene.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/widgets/Label.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

class Signboard : public Component {
public:
    void Write(const std::string& text, int number) const { m_Label->SetText(Format("{0}{1}", text, number)); }

private:
    Handle<Label> m_Label;

    DESCRIBE_COMPONENT(Signboard, Component, m_Label, Write)
};

class TemplateTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Start();
        App().Templates().Components().Add<Signboard>();
        App().Templates().Define("Prefabs/UI/Loop", R"({"include": "Loop"})");
        // The values in "params" are defaults that "with" can replace, and "$text" or "$click"
        // marks where they go. "Mark" is created only when "$marked" is true.
        App().Templates().Define("Prefabs/UI/Piece", R"({
            "params": {"text": "plain", "click": null, "marked": false},
            "Button": {"Size": [100, 100], "OnClick": "$click"},
            "children": [{"name": "Text", "Label": {"Text": "$text", "Color": "@black/50"}},
                         {"name": "Mark", "if": "$marked"}]})");
    }
};

TEST_F(TemplateTest, PiecesTakeParametersAndOverrides) {
    // A keeps the defaults and B replaces all three. The "Text" listed under A merges with the
    // piece's own child of that name, adding a font size and keeping the text, while "Extra" has
    // no counterpart and is added.
    SceneObject& root = Build(R"({"Signboard": {"Label": "A/Text"}, "children": [
        {"name": "A", "include": "Piece", "position": [0, 200],
         "children": [{"name": "Text", "Label": {"FontSize": "@display"}}, {"name": "Extra"}]},
        {"name": "B", "include": "Piece", "with": {"text": "press", "marked": true,
                                                   "click": ["Signboard.Write", "no. ", 7]}}]})");
    const Label& label = *root.Find("A/Text")->GetComponent<Label>();
    EXPECT_EQ(label.Text(), "plain");
    EXPECT_EQ(label.PrintedFontSize(), 56);
    EXPECT_NEAR(label.Alpha(), 0.5, 0.01);
    EXPECT_TRUE(root.Find("A/Extra") && root.Find("B/Mark") && !root.Find("A/Mark"));

    // Only B has a handler, and its two arguments reach Write as "no. " and 7. The Signboard on
    // the root points at A/Text, so a tap on B changes the label in A.
    Tap("Signboard.Write", "press");
    EXPECT_EQ(label.Text(), "no. 7");
}

TEST_F(TemplateTest, AFaultNamesThePlaceAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"children": [{"name": "A", "Label": {"Colour": 1}}]})", "Bad/A: Label: Colour: unknown field"},
        {R"({"Lable": {}})", "Lable: neither"},
        {R"({"Signboard": {}})", "m_Label must be set"},
        {R"({"Signboard": {"Label": "Gone"}})", "no \"Gone\""},
        {R"({"Signboard": {"Label": "."}})", "has no Label"},
        {R"({"Signboard": {"Label": "Text"}, "children": [{"include": "Piece"}, {"include": "Piece"}]})",
         "more than one"},
        {R"({"Button": {"OnClick": "Signboard.Write"}})", "nothing here takes"},
        {R"({"Label": {}, "Signboard": {"Label": "."}, "Button": {"OnClick": "Signboard.Read"}})", "unknown handler"},
        {R"({"Label": {}, "Signboard": {"Label": "."}, "Button": {"OnClick": "Signboard.Write"}})", "takes 2"},
        {R"({"Sprite": {"Name": "nothing"}})", "no sprite \"nothing\""},
        {R"({"Fill": {"Color": "@mauve"}})", "the theme has no"},
        {R"({"include": "Piece", "with": {"txt": 1}})", "no parameter \"txt\""},
        {R"({"include": "Loop"})", "includes itself"},
        {R"({"include": "Gone"})", "Gone is missing"},
        {R"({"children": [1]})", "expected an object"},
        {"{", "line 1"},
    };
    SceneObject& parent = App().GetScene().Root();
    for (const auto& [text, error] : cases) {
        // The log line must be expected before Instantiate runs, as that is the call that produces
        // it. Each round defines "Bad" anew, and a half-built object would show up under the
        // parent by that name.
        ExpectLog(error);
        App().Templates().Define("Bad", text);
        EXPECT_EQ(App().Templates().Instantiate("Bad", parent), nullptr) << text;
        EXPECT_EQ(parent.Find("Bad"), nullptr);
    }
}

} // namespace
} // namespace Engine
