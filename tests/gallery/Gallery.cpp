/*
 * Describes a small game whose one screen holds the engine's widgets, written as JSON templates.
 * Starting it registers the component and defines the screen and its row template; the scene then
 * takes the screen by name. Buttons, toggle, slider and text input all call the component's
 * Report, which turns them into log lines. Tests wait for those lines, and they click and compare
 * pixels at places worked out from the positions given here.
 */
#include "Gallery.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLibrary.h"

namespace Testing {
namespace {

using namespace Engine;

// Positions count from the middle of the 720 x 1280 picture, with y upwards, while the tests count
// pixels from the top left. The button at [-200, 170] is therefore at 360 - 200 = 160 and 640 -
// 170 = 470 there. Moving the button, toggle, input or list means changing those tests too. The
// list is 380 high and its five rows of 110 need 550, so it has to scroll. The sparks and the
// turning clip last two seconds, so that the screen comes to rest.
constexpr std::string_view kTemplate = R"json({"Panel": {"Depth": 0}, "Gallery": {}, "children": [
  {"name": "Back", "Fill": {"Size": [720, 1280], "Color": "@night"}},
  {"name": "Title", "position": [0, 595],
   "Label": {"Text": "Every widget 所有控件", "Font": "serif", "FontSize": "@heading", "Color": "@gold", "Shadow": "@black"}},

  {"name": "English", "position": [-177, 440], "Sprite": {"Name": "panel_dark", "Size": [340, 230]}, "children": [
    {"name": "Text", "Label": {"Size": [290, 190], "Align": "Left", "Text":
      "[b]Bold[/b], [i]slanted[/i], [u]ruled[/u], [s]struck[/s] and [F2B84B]gold[-] words wrap; [other] brackets stay. It’s “fine”…"}}]},
  {"name": "Chinese", "position": [177, 440], "Sprite": {"Name": "panel_paper", "Size": [340, 230]}, "children": [
    {"name": "Text", "Label": {"Size": [290, 190], "Align": "Left", "Color": "@ink", "Text":
      "[b]粗体[/b]、[i]斜体[/i]、[u]下划线[/u]、[s]删除线[/s]和[D8574E]红色[-]。“标点”不会落在行首，English也不断开。"}}]},

  {"name": "Bubble", "Sprite": {"Name": "bubble_left"}, "Anchor": {"Target": "../Said", "Margins": [34, 16, 24, 16]}},
  {"name": "Said", "position": [-310, 270],
   "Label": {"Text": "It grows 会变宽", "Pivot": "Left", "Overflow": "Grow", "Color": "@ink"}},
  {"name": "Tight", "position": [177, 270], "Sprite": {"Name": "row", "Size": [340, 70]}, "children": [
    {"name": "Text", "Label": {"Size": [310, 44], "FontSize": "@heading", "Text": "It shrinks to fit 缩小适应"}}]},

  {"name": "Button", "position": [-200, 170], "Sprite": {"Name": "BTN_1_1", "Size": [280, 84]},
   "Button": {"OnClick": ["Gallery.Report", "button"]},
   "children": [{"name": "Text", "Label": {"Text": "Tap 点击", "Bold": true, "Color": "@ink"}}]},
  {"name": "Toggle", "position": [50, 170], "Sprite": {"Name": "toggle_off"},
   "Toggle": {"WhenOn": "On", "OnChange": ["Gallery.Report", "toggle"]},
   "children": [{"name": "On", "Sprite": {"Name": "toggle_on"}}]},
  {"name": "Picture", "position": [250, 170], "TextureView": {"Picture": "Texture/Icon", "Size": [96, 96]}},

  {"name": "Input", "position": [0, 60], "Sprite": {"Name": "input", "Size": [680, 80]},
   "TextInput": {"Label": "Text", "Placeholder": "Hint", "Caret": "Caret", "FocusWhenShown": false,
                 "OnSubmit": ["Gallery.Report", {"textOf": "."}]},
   "children": [
    {"name": "Hint", "Label": {"Text": "Your name 你的名字", "Color": "@haze"}},
    {"name": "Text", "Label": {"Size": [620, 50]}},
    {"name": "Caret", "Fill": {"Size": [2, 36], "Color": "@gold"}}]},

  {"name": "Bar", "position": [-180, -40], "Sprite": {"Name": "bar_back", "Size": [310, 24]},
   "ProgressBar": {"Value": 0.7, "Foreground": "Fill"},
   "children": [{"name": "Fill", "Sprite": {"Name": "bar_fill", "Size": [310, 24]}}]},
  {"name": "Slider", "position": [180, -40], "Sprite": {"Name": "bar_back", "Size": [290, 24]}, "Slider": {},
   "ProgressBar": {"Value": 0.3, "Foreground": "Fill", "Thumb": "Knob", "OnChange": ["Gallery.Report", "slider"]},
   "children": [{"name": "Fill", "Sprite": {"Name": "bar_fill", "Size": [290, 24]}},
                {"name": "Knob", "Sprite": {"Name": "knob"}}]},

  {"name": "Icons", "position": [0, -140], "Grid": {"CellSize": [96, 96], "Columns": 0, "Pivot": "Center"}, "children": [
    {"name": "Plain", "Sprite": {"Name": "icon_next"}},
    {"name": "Flipped", "Sprite": {"Name": "icon_next", "FlipX": true}},
    {"name": "Turned", "rotation": 45, "Sprite": {"Name": "icon_next"}},
    {"name": "Tinted", "Sprite": {"Name": "icon_heart", "Color": "@rose"}},
    {"name": "Half", "Sprite": {"Name": "icon_heart", "FillAmount": 0.5, "FillDirection": "Up"}},
    {"name": "Faded", "Panel": {"Alpha": 0.4}, "Sprite": {"Name": "icon_star"}},
    {"name": "Clipped", "Panel": {"Clip": [30, 30]}, "children": [{"name": "Star", "Sprite": {"Name": "icon_star"}}]}]},

  {"name": "List", "position": [-177, -410], "Fill": {"Size": [340, 380], "Color": "@abyss"},
   "ScrollView": {"Content": "Rows", "Padding": 10}, "children": [
    {"name": "Rows", "Grid": {"CellSize": [320, 110]}, "children": [
      {"name": "1", "include": "Gallery/Row", "with": {"text": "One 一"}},
      {"name": "2", "include": "Gallery/Row", "with": {"text": "Two 二"}},
      {"name": "3", "include": "Gallery/Row", "with": {"text": "Three 三"}},
      {"name": "4", "include": "Gallery/Row", "with": {"text": "Four 四"}},
      {"name": "5", "include": "Gallery/Row", "with": {"text": "Five 五"}}]}]},

  {"name": "Sparks", "position": [177, -330],
   "Particles": {"Name": "sparkle", "Color": "@glow", "Rate": 20, "Duration": 2}},
  {"name": "Tweened", "position": [90, -530], "Sprite": {"Name": "icon_gift"},
   "TweenScale": {"From": [0, 0], "To": [1.5, 1.5], "PlayOnEnable": true}},
  {"name": "Animated", "position": [260, -530], "Sprite": {"Name": "spinner"}, "Animation": {"PlayOnEnable": true,
   "Clips": [{"Name": "Turn", "Tracks": [{"Rotation": [[0, 0], [2, -360]]}]}]}}
]})json";

// The text passed in by "with" is both the label and the argument of the click, so a tap on the
// first row logs "Gallery: One 一.". At a height of 100 in cells of 110, the rows leave a gap of
// 10.
constexpr std::string_view kRow = R"json({"params": {"text": null}, "Sprite": {"Name": "row", "Size": [320, 100]},
  "Button": {"OnClick": ["Gallery.Report", "$text"]}, "children": [{"name": "Text", "Label": {"Text": "$text"}}]})json";

/// Logs what happens to the gallery, for a test to read.
class Gallery : public Component {
    // The templates call this as "Gallery.Report", with the second entry of their action as the
    // text. For the input that is what the player has typed.
    void Report(const std::string& what) { Log::Info("Gallery: {}.", what); }

    // The window tests wait for "shown" before they look for the window or click in it.
    void Start() override { Report("shown"); }
    void OnApplicationFocus(bool focused) override { Report(focused ? "focus gained" : "focus lost"); }
    void OnApplicationQuit() override { Report("closed"); }

    // Report is listed here so that the templates can reach it by name.
    DESCRIBE_COMPONENT(Gallery, Component, Report)
};

} // namespace

GameDefinition DescribeGallery() {
    // This runs when the engine calls it, not when the game is described, so App() is not needed
    // before then. The component is added along with the templates that use it.
    const auto prepare = [](ComponentRegistry& components) {
        components.Add<Gallery>();
        App().Templates().Define("Gallery", std::string(kTemplate));
        // The screen includes this template as "Gallery/Row"; the folder in front is left out
        // there.
        App().Templates().Define("Prefabs/UI/Gallery/Row", std::string(kRow));
    };
    // The scene has the name under which the screen's template was defined above.
    return {.registerComponents = prepare, .scenes = {"Gallery"}};
}

} // namespace Testing
