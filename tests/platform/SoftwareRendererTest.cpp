/*
 * Presents lists of draw commands to SoftwareRenderer and checks the canvas pixels, the repainted
 * areas and the decoding of pictures. The fixture keeps one renderer through a test, so each frame
 * is painted with what is left of the one before. Two kinds of picture report back: CountedPicture
 * tells how often it was decoded and whether its pixels are still held, SlowPicture on which
 * thread and beside which others it was decoded.
 */
#include "platform/render/SoftwareRenderer.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

namespace Engine {
namespace {

// Pixels are laid out as alpha, red, green, blue from the highest byte down.
constexpr std::uint32_t kBlackPixel = 0xFF000000;
constexpr std::uint32_t kWhitePixel = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr PixelRect kScreen{0, 0, 720, 1280};

/// Decodes afresh each time it is asked, as a picture in a bundle does.
class CountedPicture final : public Picture {
public:
    explicit CountedPicture(Image image) : Picture("Counted", image.width, image.height), m_Image(std::move(image)) {}

    std::shared_ptr<const Image> Pixels() const override {
        ++decodes;
        auto pixels = std::make_shared<const Image>(m_Image);
        // Held weakly, so it expires as soon as the renderer lets go of the pixels.
        decoded = pixels;
        return pixels;
    }

    mutable int decodes = 0;
    mutable std::weak_ptr<const Image> decoded;

private:
    Image m_Image;
};

/// Decodes on whatever thread runs its decoding, and there waits a while for the others of its group to start.
class SlowPicture final : public Picture {
public:
    // Shared by the pictures that are to be decoded at the same time. The size must be set before
    // the first of them is presented; count is guarded by the mutex.
    struct Group {
        std::mutex mutex;
        std::condition_variable started;
        int count = 0;
        int size = 0;
    };

    SlowPicture(std::uint32_t pixel, std::shared_ptr<Group> group, bool fails = false)
        : Picture("Slow", 4, 4), m_Pixel(pixel), m_Group(std::move(group)), m_Fails(fails) {}

    std::shared_ptr<const Image> Pixels() const override { return Adopt(StartDecoding()()); }
    // Counts on the asking thread, while the returned function does the work wherever it is
    // called. That function keeps a bare pointer to the picture, which must outlive it.
    std::function<Result<Image>()> StartDecoding() const override {
        ++decodings;
        return [this]() -> Result<Image> {
            thread = std::this_thread::get_id();
            std::unique_lock lock(m_Group->mutex);
            ++m_Group->count;
            m_Group->started.notify_all();
            // Gives the result of the condition, so pictures decoded one after another end in
            // false after five seconds instead of hanging the test.
            sawTheOthers = m_Group->started.wait_for(lock, std::chrono::seconds(5),
                                                     [this] { return m_Group->count >= m_Group->size; });
            if (m_Fails)
                return Failure{"damaged"};
            return Image{4, 4, true, std::vector<std::uint32_t>(16, m_Pixel)};
        };
    }
    // A failed decoding becomes a null image, and is noted for the test.
    std::shared_ptr<const Image> Adopt(Result<Image> decoded) const override {
        failed = !decoded;
        return decoded ? std::make_shared<const Image>(std::move(*decoded)) : nullptr;
    }

    mutable int decodings = 0;
    mutable std::thread::id thread;
    mutable bool sawTheOthers = false;
    mutable bool failed = false;

private:
    std::uint32_t m_Pixel;
    std::shared_ptr<Group> m_Group;
    bool m_Fails;
};

// Repeats the pattern over the whole picture without starting anew at each row: with 3 colours and
// a width of 40, the second row starts at colour 40 % 3 = 1. The image is marked opaque only if
// each colour of the pattern has full alpha, which is what a value of at least 0xFF000000 means.
// The pattern must not be empty.
std::shared_ptr<CountedPicture> PictureOf(int width, int height, std::vector<std::uint32_t> pattern) {
    Image image{width, height, std::ranges::all_of(pattern, [](std::uint32_t pixel) { return pixel >= kBlackPixel; })};
    for (int i = 0; i < width * height; ++i)
        image.pixels.push_back(pattern[i % pattern.size()]);
    return std::make_shared<CountedPicture>(std::move(image));
}

DrawCommand Show(const std::shared_ptr<const Picture>& picture, PixelRect target) {
    return {
        .picture = picture, .source = {0, 0, picture->Width(), picture->Height()}, .target = target, .clip = kScreen};
}

// With no picture, the command fills its target with the tint.
DrawCommand Box(PixelRect target, Tint tint = {}) {
    return {.target = target, .clip = kScreen, .tint = tint};
}

class SoftwareRendererTest : public testing::Test {
protected:
    void Present(std::vector<DrawCommand> commands) { renderer.Present({.commands = std::move(commands)}); }
    // Takes canvas pixels, stored row by row; there is no check of the range.
    std::uint32_t At(int x, int y) const { return renderer.Canvas().pixels[y * renderer.Canvas().width + x]; }

    SoftwareRenderer renderer;
};

TEST_F(SoftwareRendererTest, BlendsByTheAlphaOfPixelAndTint) {
    // For 0x80FF0000 over blue, red gives 128 and blue keeps 255 - 128 = 127, or 0x7F. With a tint
    // alpha of 128 the alpha falls to 128 * 128 / 255 = 64, which gives 0x40 of red and 0xBF of
    // blue.
    const struct {
        std::uint32_t pixel;
        Tint tint;
        std::uint32_t overBlue;
    } cases[] = {
        {0xFF123456, {}, 0xFF123456},
        {0x00FFFFFF, {}, kBlue},
        {0x80FF0000, {}, 0xFF80007F},
        {kWhitePixel, {255, 128, 0, 255}, 0xFFFF8000},
        {0x80FF0000, {255, 255, 255, 128}, 0xFF4000BF},
    };
    for (const auto& [pixel, tint, overBlue] : cases) {
        DrawCommand command = Show(PictureOf(7, 1, {pixel}), {0, 0, 7, 1});
        command.tint = tint;
        Present({Box(kScreen, {0, 0, 255, 255}), command});
        // The last point lies just right of the picture and must keep the blue ground.
        EXPECT_THAT((std::array{At(0, 0), At(6, 0), At(7, 0)}), testing::ElementsAre(overBlue, overBlue, kBlue));
    }
}

TEST_F(SoftwareRendererTest, FlipsTurnsClockwiseAndSlants) {
    // Each of the four pixels covers 50 by 50 on the canvas. The points lie near the corners, in
    // the order top left, top right, bottom left, bottom right.
    const auto corners = [this](const std::function<void(DrawCommand&)>& change) {
        DrawCommand command = Show(PictureOf(2, 2, {kRed, kGreen, kBlue, kWhitePixel}), {100, 100, 100, 100});
        change(command);
        Present({command});
        return std::array{At(105, 105), At(194, 105), At(105, 194), At(194, 194)};
    };
    using testing::ElementsAre;
    EXPECT_THAT(corners([](DrawCommand& c) { c.flipX = true; }), ElementsAre(kGreen, kRed, kWhitePixel, kBlue));
    EXPECT_THAT(corners([](DrawCommand& c) { c.flipY = true; }), ElementsAre(kBlue, kWhitePixel, kRed, kGreen));
    EXPECT_THAT(corners([](DrawCommand& c) { c.angle = 90; }), ElementsAre(kBlue, kRed, kWhitePixel, kGreen));
    // The slanted picture no longer covers its lower right corner, where the black canvas shows.
    EXPECT_THAT(corners([](DrawCommand& c) { c.slant = 0.5F; }), ElementsAre(kRed, kGreen, kBlue, kBlackPixel));
}

TEST_F(SoftwareRendererTest, ScalingLeavesNoDarkRimAndSkipsNoPixels) {
    // The transparent pixel of the first picture is black; mixing its colour in would darken the
    // white on the way to it. In the second, each canvas pixel covers 16 source pixels, 4 of them
    // white: 255 / 4 = 64, or 0x40.
    Present({Box(kScreen), Show(PictureOf(2, 1, {kWhitePixel, 0}), {0, 0, 50, 1}),
             Show(PictureOf(64, 1, {kWhitePixel, kBlackPixel, kBlackPixel, kBlackPixel}), {0, 1, 4, 1})});
    for (int x = 0; x < 50; ++x)
        EXPECT_EQ(At(x, 0), kWhitePixel) << x;
    EXPECT_EQ(At(1, 1), 0xFF404040);
}

TEST_F(SoftwareRendererTest, ARampStaysStraightAtAnySize) {
    Image ramp{128, 1, true};
    for (std::uint32_t x = 0; x < 128; ++x)
        ramp.pixels.push_back(kBlackPixel | 2 * x);
    const auto picture = std::make_shared<DynamicPicture>("ramp", ramp);
    for (const int width : {64, 67, 96, 135, 700}) {
        for (const bool flipped : {false, true}) {
            DrawCommand command = Show(picture, {0, 0, width, 1});
            command.flipX = flipped;
            Present({command});
            for (int x = 0; x < width; ++x) {
                // Pixels are matched by their centres. At width 64 the first one lies at 0.5 * 2 -
                // 0.5 = 0.5, between values 0 and 2, so 1 is expected. Beyond the outermost
                // centres the edge value holds, hence the clamp.
                const double source = std::clamp((x + 0.5) * 128 / width - 0.5, 0.0, 127.0);
                ASSERT_NEAR(At(flipped ? width - 1 - x : x, 0) & 0xFF, 2 * source, 0.6) << x << " of " << width;
            }
        }
    }
}

TEST_F(SoftwareRendererTest, RepaintsOnlyWhatChanged) {
    const PixelRect glyph{600, 1100, 20, 20};
    Present({Box(kScreen), Box({10, 10, 20, 20})});
    Present({Box(kScreen), Box({10, 10, 20, 20})});
    EXPECT_THAT(renderer.Repainted(), testing::IsEmpty());

    // The new box comes in between, so the last command changes its index but not its looks, and
    // must not be repainted.
    Present({Box(kScreen), Box(glyph), Box({10, 10, 20, 20})});
    EXPECT_THAT(renderer.Repainted(), testing::ElementsAre(glyph));
}

TEST_F(SoftwareRendererTest, RepaintingInPartGivesTheSamePictureAsPaintingAfresh) {
    // The fixed seed makes a failing frame come back on the next run.
    std::mt19937 random(7);
    const auto between = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
    const auto anyRect = [&] {
        // Rectangles may start off the canvas and may have no width or height.
        return PixelRect{between(-40, 170), between(-40, 300), between(0, 120), between(0, 120)};
    };
    const std::array pictures{PictureOf(31, 17, {kRed, 0, 0x80FFFFFF, kBlue, 0x2000FF00}),
                              PictureOf(40, 40, {kRed, kGreen, kBlue})};
    const auto anyCommand = [&] {
        DrawCommand command = between(0, 3) == 0 ? Box(anyRect()) : Show(pictures[between(0, 1)], anyRect());
        command.tint = {200, 255, static_cast<std::uint8_t>(between(0, 255)),
                        between(0, 1) ? Tint{}.a : std::uint8_t{99}};
        command.angle = between(0, 2) == 0 ? static_cast<float>(between(-180, 180)) : 0;
        command.flipX = between(0, 3) == 0;
        command.clip = between(0, 3) == 0 ? anyRect() : kScreen;
        return command;
    };

    DrawList list{.pixelScale = 0.25F};
    std::generate_n(std::back_inserter(list.commands), 20, anyCommand);
    // Additions come at least as often as removals, so the list never falls below its first 20
    // commands and anyPlace always has one to pick.
    for (int frame = 0; frame < 200; ++frame) {
        const auto anyPlace = [&] { return list.commands.begin() + between(0, std::ssize(list.commands) - 1); };
        if (frame % 3 == 0)
            list.commands.insert(anyPlace(), anyCommand());
        if (frame % 4 == 0)
            list.commands.erase(anyPlace());
        if (frame % 5 == 0)
            std::iter_swap(anyPlace(), anyPlace());

        // Has no earlier frame to build on, so it paints everything, while the fixture's renderer
        // may reuse its last canvas.
        SoftwareRenderer fresh;
        fresh.Present(list);
        renderer.Present(list);
        ASSERT_TRUE(renderer.Canvas().pixels == fresh.Canvas().pixels) << "frame " << frame;
    }
}

TEST_F(SoftwareRendererTest, AScreenPaintedSideBySideIsTheOnePainterPaints) {
    const auto backdrop = PictureOf(90, 160, {kRed, kGreen, kBlue, kWhitePixel, 0xFF336699});
    const auto figure = PictureOf(31, 57, {0x80FFFFFF, kBlue, 0, 0x2000FF00});
    // The canvas grows to 756 by 1344, so the clips are widened below; kScreen would cut off its
    // right and lower edges.
    DrawList list{.pixelScale = 1.05F};
    list.commands = {Show(backdrop, kScreen), Show(figure, {100, 200, 400, 900}),
                     Box({0, 1000, 720, 280}, {0, 0, 0, 120})};
    list.commands[1].angle = 7;
    for (DrawCommand& command : list.commands)
        command.clip = {0, 0, 760, 1350};

    // Three helpers against none: the split of the work must not show in a single pixel.
    SoftwareRenderer crew(3);
    SoftwareRenderer alone(0);
    for (int frame = 0; frame < 3; ++frame) {
        // From the second frame on, only the figure's surroundings change, so partial repaints are
        // compared too.
        list.commands[1].target.x += 13;
        crew.Present(list);
        alone.Present(list);
        ASSERT_TRUE(crew.Canvas().pixels == alone.Canvas().pixels) << "frame " << frame;
    }
}

TEST_F(SoftwareRendererTest, DecodesOnceWhatIsSeenAndFreesWhatIsGone) {
    const auto hidden = PictureOf(8, 8, {kRed});
    auto cover = PictureOf(8, 8, {kGreen});
    // The small box moves each time, so there is something to repaint in each frame. The opaque
    // cover hides the first picture, which therefore needs no decoding.
    for (int x = 0; x < 3; ++x)
        Present({Show(hidden, kScreen), Show(cover, kScreen), Box({x, 0, 1, 1})});
    EXPECT_EQ(hidden->decodes, 0);
    EXPECT_EQ(cover->decodes, 1);

    const std::weak_ptr<const Image> pixels = cover->decoded;
    cover.reset();
    // The last frame's commands still hold the cover, so it takes another frame to let it go.
    Present({});
    EXPECT_TRUE(pixels.expired());
}

TEST_F(SoftwareRendererTest, FreesIdlePicturesBeyondItsBudget) {
    std::vector<std::shared_ptr<CountedPicture>> backgrounds;
    // The test keeps the pictures themselves alive, so pixels can expire only because the renderer
    // drops them. Seven pictures of 720 by 1280 at 4 bytes a pixel come to about 26 MB.
    for (int i = 0; i < 7; ++i)
        Present({Show(backgrounds.emplace_back(PictureOf(720, 1280, {kRed})), kScreen)});
    EXPECT_TRUE(backgrounds.front()->decoded.expired());
    EXPECT_FALSE(backgrounds[5]->decoded.expired());
}

TEST_F(SoftwareRendererTest, APicturePaintedFromAScaledCopyLetsGoOfItsOriginal) {
    const auto background = PictureOf(800, 1400, {kRed});
    // The picture is larger than its target, so it has to be scaled. A new transparent picture on
    // top makes each frame a repaint of what lies below.
    for (int i = 0; i < 12; ++i)
        Present({Show(background, kScreen), Show(PictureOf(1, 1, {0}), kScreen)});
    std::vector<std::shared_ptr<CountedPicture>> others;
    // These fill the budget but are transparent, so the background stays in sight and in use.
    for (int i = 0; i < 6; ++i)
        Present({Show(background, kScreen), Show(others.emplace_back(PictureOf(720, 1280, {0})), kScreen)});

    EXPECT_TRUE(background->decoded.expired());
    // Still a single decoding, though the original is gone: the later frames were painted from the
    // scaled copy.
    EXPECT_EQ(background->decodes, 1);
    EXPECT_EQ(At(360, 640), kRed);
}

TEST_F(SoftwareRendererTest, DecodesTheNewPicturesOfAFrameSideBySideAndNotWhatIsHidden) {
    const auto group = std::make_shared<SlowPicture::Group>();
    // Left and right wait for each other. The buried one is not counted, since it should never
    // start.
    group->size = 2;
    const auto left = std::make_shared<SlowPicture>(kRed, group);
    const auto right = std::make_shared<SlowPicture>(kGreen, group, true);
    const auto buried = std::make_shared<SlowPicture>(kBlue, group);
    const auto cover = PictureOf(720, 1280, {kWhitePixel});
    // Shown a frame ahead, so that the cover is already decoded when the slow pictures arrive.
    Present({Show(cover, kScreen)});

    Present({Show(buried, {0, 0, 8, 8}), Show(cover, kScreen), Show(left, {0, 0, 4, 4}), Show(right, {4, 0, 4, 4})});
    EXPECT_TRUE(left->sawTheOthers && right->sawTheOthers);
    // The presenting thread must not be the one that decodes this picture.
    EXPECT_NE(left->thread, std::this_thread::get_id());
    EXPECT_EQ(buried->decodings, 0);
    // The one that fails paints nothing, and is not tried again.
    EXPECT_TRUE(right->failed);
    EXPECT_THAT((std::array{At(0, 0), At(4, 0)}), testing::ElementsAre(kRed, kWhitePixel));
    // The wider target forces a repaint of the failed picture's place, which would bring a second
    // attempt if the failure were not remembered.
    Present({Show(cover, kScreen), Show(left, {0, 0, 4, 4}), Show(right, {4, 0, 5, 4})});
    EXPECT_EQ(left->decodings + right->decodings, 2);
}

TEST_F(SoftwareRendererTest, PassesOverASourceOutsideItsPicture) {
    DrawCommand command = Show(PictureOf(4, 4, {kRed}), {0, 0, 4, 4});
    // Rows 2 to 5 are asked of a picture with rows 0 to 3. The whole command is dropped, not just
    // the rows that are lacking.
    command.source.y = 2;
    Present({command});
    EXPECT_EQ(At(0, 0), kBlackPixel);
}

} // namespace
} // namespace Engine
