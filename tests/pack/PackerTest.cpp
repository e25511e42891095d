/*
 * Packs a handful of in-memory sources through the general steps and reads the result back with
 * the engine's own loaders, so the two sides are tested against each other. Each test adds files
 * to a minimal set, packs it and looks at the bundles, the manifest and the index, or at the
 * errors. Output folders within a test share one art cache, which lets repeated packing show what
 * is reused. The last test calls the SVG composer directly, without packing.
 */
#include "pack/Packer.h"

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "pack/Packing.h"
#include "pack/art/SvgComposer.h"
#include "pack/output/Output.h"
#include "pack/steps/Steps.h"
#include "support/LogTest.h"
#include "support/TempFolder.h"

namespace Pack {
namespace {

using Engine::Atlas;
using Engine::TextAsset;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The fill is an argument and not part of the format string, so a theme colour such as {{gold}}
// reaches the file with its double braces whole.
std::string Svg(int side, std::string_view fill, std::string_view attributes = {}) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" {2}>)"
                       R"(<rect width="{0}" height="{0}" fill="{1}"/></svg>)",
                       side, fill, attributes);
}

/// Runs the general steps over a few files; the game's own rules need the whole of its content.
class PackerTest : public Testing::LogTest {
protected:
    // Runs the steps in their order over one Packing, in which each finds what the earlier ones
    // left. Output is written only if there were no errors, so after a failed run the folder still
    // holds what the last good one wrote.
    std::vector<std::string> PackInto(const std::string& output) const {
        Packing packing;
        packing.artCacheFolder = m_Folder / "cache";
        for (const auto& [path, bytes] : m_Files)
            packing.sources.Add({path, path, bytes});
        for (const auto step : {ReadSettings, CopyFiles, GatherTexts, RenderArt, WriteTextTables})
            step(packing);
        if (!packing.diagnostics.HasErrors())
            WriteOutput(packing, m_Folder / output);
        return packing.diagnostics.Errors();
    }

    std::filesystem::path Shipped(const std::string& name, const std::string& output = "out") const {
        return m_Folder / output / "StreamingAssets/Android" / name;
    }
    std::shared_ptr<Engine::AssetArchive> Bundle(const std::string& name) const {
        return *Engine::AssetArchive::Open(Shipped(name));
    }

    Testing::TempFolder m_Folder;
    std::map<std::string, std::string> m_Files{
        {"theme.json", R"({"colors": {"gold": "#F2B84B"}})"},
        {"settings/AssetBundleConstants.json", R"({"BundleTargetDirectory": "Root/"})"},
        {"settings/LocalizationSettings.json", R"({"m_List": [{"m_Language": "English"}]})"},
        {"texts/local/a.json", "{\n\"2\": {\"English\": \"two\"}}"},
    };
};

TEST_F(PackerTest, TheEngineFindsWhatWasPacked) {
    // This file sorts after the other one but holds the lower number, so the table below shows
    // that texts are ordered by number and not by file.
    m_Files["texts/local/b.json"] = R"({"1": {"English": "one"}})";
    m_Files["templates/Logo/UILogo.json"] = "{}";
    m_Files["sound/builtin/Effect/Tap.wav"] = "wave";
    m_Files["art/Textures/BG/Shore.svg"] = Svg(8, "{{gold}}");
    ASSERT_THAT(PackInto("out"), IsEmpty());

    const auto resources = std::move(*Engine::Resources::Open(m_Folder / "out"));
    EXPECT_THAT(resources->List("Prefabs/"), ElementsAre("Prefabs/UI/Logo/UILogo"));
    EXPECT_EQ(resources->Load<Engine::AudioClip>("Sound/Effect/Tap")->bytes, "wave");
    EXPECT_EQ(resources->Load<TextAsset>("Scripts/STRING_LOCAL")->text,
              R"([{"INDEX":1,"SCRIPT":{"ENGLISH":"one"}},{"INDEX":2,"SCRIPT":{"ENGLISH":"two"}}])");

    const auto textures = Bundle("textures");
    auto picture = textures->Load<Engine::Picture>("Root/Textures/BG/Shore.png");
    ASSERT_TRUE(picture);
    // While a caller holds the picture, a second load gives the same object and not another copy.
    EXPECT_EQ(picture, textures->Load<Engine::Picture>("Root/Textures/BG/Shore.png"));
    // The theme's gold F2B84B with a full alpha byte in front.
    EXPECT_THAT(picture->Pixels()->pixels, testing::Each(0xFFF2B84BU));
    // The picture does not keep its pixels alive. The pointer returned here dies with the
    // statement, so the weak one has expired by the next line.
    const std::weak_ptr pixels = picture->Pixels();
    EXPECT_TRUE(pixels.expired());

    const auto manifest = Bundle("manifest")->Load<Engine::BundleManifest>("AssetBundleManifest");
    ASSERT_EQ(manifest->bundles.size(), 7U);
    // The index carries the manifest's hash and each bundle's size, and the manifest carries each
    // bundle's hash, so a chain of checks leads from the index to every file.
    const std::string index = *Engine::ReadFile(Shipped("BundleData.json"));
    EXPECT_THAT(index, HasSubstr(Engine::Hash128::Of(*Engine::ReadFile(Shipped("manifest"))).ToString()));
    for (const auto& [name, hash] : manifest->bundles) {
        const std::string bytes = *Engine::ReadFile(Shipped(name));
        EXPECT_EQ(hash, Engine::Hash128::Of(bytes));
        EXPECT_THAT(index, HasSubstr(fmt::format("\"{}\":{}", name, bytes.size())));
        EXPECT_TRUE(Engine::AssetArchive::Open(Shipped(name))) << name;
    }
}

TEST_F(PackerTest, EverySpriteKeepsItsPixelsAndItsEdge) {
    constexpr unsigned kSmallSprites = 12; // More than one page holds.
    // Sides run from 256 down to 245 pixels, and the colour is the index itself, so a pixel tells
    // which sprite it came from.
    for (unsigned index = 0; index < kSmallSprites; ++index)
        m_Files[fmt::format("art/Atlas/Item/{}.svg", index)] = Svg(256 - index, fmt::format("#{:06X}", index));
    m_Files["art/Atlas/Item/large.svg"] = Svg(300, "red", R"(data-border="1 2 3 4")");
    ASSERT_THAT(PackInto("out"), IsEmpty());

    EXPECT_TRUE(Bundle("atlas")->Load<Atlas>("Root/Atlas/Item.json"));
    const auto atlas = Bundle("atlas")->Load<Atlas>("Root/Atlas/Item.asset");
    EXPECT_EQ(atlas->Name(), "Item");
    // The page is exactly as wide as the sprite, so the large one has a page to itself, while
    // sprites 0 and 1 share one.
    EXPECT_EQ(atlas->Find("large")->page->Width(), 300);
    EXPECT_EQ(atlas->Find("large")->border, (Engine::Margins{1, 2, 3, 4}));
    EXPECT_EQ(atlas->Find("0")->page, atlas->Find("1")->page);
    for (unsigned index = 0; index < kSmallSprites; ++index) {
        const auto& [page, rect, border] = *atlas->Find(std::to_string(index));
        const auto image = page->Pixels();
        // Looks one pixel outside the sprite, above and below, at both corners and over its first
        // column. The sprite's own colour must go on there, or smoothing at the edge would mix in
        // a neighbour.
        for (const int y : {rect.y - 1, rect.y + rect.height}) {
            for (const int x : {rect.x - 1, rect.x, rect.x + rect.width})
                EXPECT_EQ(image->pixels.at(y * image->width + x), 0xFF000000U | index);
        }
    }
}

TEST_F(PackerTest, OnlyWhatChangedIsWrittenAndTheBytesDoNotDependOnTheCache) {
    m_Files["art/shapes/dot.svg"] = Svg(4, "red");
    m_Files["art/Shop/Dot.svg"] = R"(<svg width="4" height="4"><include src="dot"/></svg>)";
    m_Files["art/Atlas/Item/a.svg"] = Svg(4, "red");
    ASSERT_THAT(PackInto("out"), IsEmpty());
    const std::string shop = *Engine::ReadFile(Shipped("shop"));
    const auto atlasTime = std::filesystem::last_write_time(Shipped("atlas"));

    // Only the included shape changes, not the file that includes it. The shop bundle must still
    // be made anew, while the atlas, which does not use the shape, keeps its write time.
    m_Files["art/shapes/dot.svg"] = Svg(4, "blue");
    ASSERT_THAT(PackInto("out"), IsEmpty());
    EXPECT_NE(*Engine::ReadFile(Shipped("shop")), shop);
    EXPECT_TRUE(std::filesystem::last_write_time(Shipped("atlas")) == atlasTime);

    std::filesystem::remove_all(m_Folder / "cache");
    ASSERT_THAT(PackInto("again"), IsEmpty());
    // The manifest holds the hash of each bundle, so equal manifests mean equal bundles, whether
    // the art came from the cache or was rendered again.
    EXPECT_EQ(*Engine::ReadFile(Shipped("manifest", "again")), *Engine::ReadFile(Shipped("manifest")));
}

TEST_F(PackerTest, EachMistakeIsReportedWithItsPlace) {
    const struct {
        std::string path;
        std::string bytes;
        std::string error;
    } mistakes[] = {
        {"texts/local/b.json", R"({"2": {}})", "b.json:1: text 2 is already defined at texts/local/a.json:2"},
        {"texts/bundle/b.json", "{\"3\": {\"English\": \"\"},\n\"3\": {\"English\": \"\"}}",
         "b.json:2: text 3 is already"},
        {"texts/bundle/b.json", "{\n\n\"3\": {\"Englsh\": \"\"}}", "b.json:3: text 3 is missing in English"},
        {"tables/SHOP.json", "[\n1,]", "tables/SHOP.json: parse error at line 2"},
        {"tables/STRING_SERVER.json", "[]", "another source already makes Scripts/STRING_SERVER.json"},
        {"art/Shop/a.svg", "<!--\n-->" + Svg(4, "{{glod}}"), "a.svg:2: \"glod\" is neither"},
        {"art/Shop/a.svg", "<svg>\n<include src=\"absent\"/></svg>", "a.svg:2: there is no shape"},
        {"art/Shop/a.svg", "<svg><g></svg>", "a.svg: rsvg-convert failed"},
        {"art/Shops/a.svg", Svg(4, "red"), "a.svg: no bundle"},
        {"art/Atlas/Item/a.svg", Svg(4, "red", R"(data-border="3 0 3 0")"), "a.svg:1: data-border"},
    };
    // Each mistake is added alone and taken out again, so exactly one error may come back. None of
    // the paths belongs to the minimal set, so erasing one never removes a file that the next case
    // needs. In the last case, borders of 3 and 3 come to 6 pixels on a side of 4.
    for (const auto& [path, bytes, error] : mistakes) {
        m_Files[path] = bytes;
        EXPECT_THAT(PackInto("out"), ElementsAre(HasSubstr(error)));
        m_Files.erase(path);
    }
}

TEST_F(PackerTest, ALaterFolderOverlaysAnEarlierOneAndAnErrorWritesNothing) {
    for (const auto& [path, bytes] : m_Files)
        ASSERT_TRUE(Engine::WriteFile(m_Folder / "base" / path, bytes));
    ASSERT_TRUE(Engine::WriteFile(m_Folder / "overlay/theme.json", "{"));
    // The base's theme is sound, so the single error shows that the overlay's broken one took its
    // place.
    EXPECT_THAT(PackContent({{m_Folder / "base", m_Folder / "overlay"}, m_Folder / "out", m_Folder / "cache"}),
                ElementsAre(HasSubstr("overlay/theme.json")));
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "out"));
}

TEST(SvgComposerTest, ParametersComeBeforeDefaultsAndDefaultsBeforeTheTheme) {
    Sources sources;
    const auto add = [&sources](const std::string& name, const std::string& svg) {
        sources.Add({"art/shapes/" + name + ".svg", name, svg});
    };
    add("face", R"(<svg data-mood="calm" data-skin="{{gold}}">{{skin}} <include src="eyes/{{mood}}"/></svg>)");
    add("eyes/calm", R"(<svg data-skin="unused">calm {{skin}}</svg>)");
    add("eyes/sad", "<svg>sad {{gold}}<!-- {{unread}} --></svg>");
    add("loop", R"(<svg><include src="loop"/></svg>)");
    const auto compose = [&sources](const std::string& inside) {
        return ComposeSvg({"a", "a", "<svg>" + inside + "</svg>"}, sources, {{"gold", "#G"}});
    };

    // The mood and skin come from the face's defaults, and the skin's own {{gold}} from the theme.
    // The inner shape gets the skin handed down, which beats its default, so that one never
    // appears.
    EXPECT_EQ(*compose(R"(<include src="face"/>)"), "<svg>#G calm #G</svg>");
    // A parameter called gold hides the theme's colour inside the include only; after it the
    // theme's #G is back. The > within quotes must not end the tag, and the unknown name in a
    // comment is dropped without an error.
    EXPECT_EQ(*compose(R"(<include src='face' mood="sad" skin="a>b" gold="#P"/>{{gold}})"), "<svg>a>b sad #P#G</svg>");
    EXPECT_THAT(compose(R"(<include src="loop"/>)").Error(), HasSubstr("includes itself"));
}

} // namespace
} // namespace Pack
