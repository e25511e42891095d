/*
 * Paints a draw command row by row onto a canvas, and scales brushes with the same arithmetic.
 * Paint trims each row to the columns inside the target, then fills it with the tint, or passes
 * Put either the brush's own pixels or samples of them. Placement maps canvas pixels into the
 * target for both the trimming and the sampling, so Paint and Resized agree on where a sample
 * falls.
 */
#include "platform/render/Painting.h"

#include "platform/render/Damage.h"
#include "platform/render/PixelRows.h"

#include <cmath>

namespace Engine {
namespace {

using PixelRows::Row;
using PixelRows::Walk;

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// The columns from `first` up to but not including `end`.
struct Columns {
    int first;
    int end;

    /// Keeps those where start + column * step is positive.
    void KeepPositive(float start, float step) {
        if (step == 0) {
            end = start > 0 ? end : first;
            return;
        }
        // The clamp lets the range shrink but never turn over. With start -2.5 and step 1 over
        // columns 0 to 10, the crossing 2.5 rounds up to 3, the first column with a positive sum.
        // A falling step moves the end instead.
        const float crossing = std::clamp(-start / step, static_cast<float>(first), static_cast<float>(end));
        (step > 0 ? first : end) = static_cast<int>(std::ceil(crossing));
    }
};

/// Finds where the pixels of the canvas lie in a target, whose corners are (0, 0) and (1, 1).
class Placement {
public:
    // Turns the canvas back about the target's centre, then divides by the size, which must not be
    // zero. The origin is the middle of the top left pixel: unturned and 4 wide, 0.5 + (0.5 - 2) /
    // 4 = 0.125.
    Placement(PixelRect target, float angle)
        : m_Size(ToVec2(target.width, target.height)), m_Across(Rotated({1, 0}, -angle) / m_Size),
          m_Down(Rotated({0, 1}, -angle) / m_Size),
          m_Origin(Vec2{0.5F, 0.5F} + Rotated(Vec2{0.5F, 0.5F} - m_Size / 2, -angle) / m_Size) {}

    /// Rows and columns count from the target's top left before it is turned.
    Columns Inside(Columns columns, int row, float slant) const {
        const Vec2 start = RowStart(row);
        columns.KeepPositive(start.x, m_Across.x);
        columns.KeepPositive(1 - start.x, -m_Across.x);
        columns.KeepPositive(start.y, m_Across.y);
        // The slant lifts the bottom edge towards the right: at 0.25, the right edge ends at y =
        // 0.75.
        columns.KeepPositive(1 - start.y - slant * start.x, -m_Across.y - slant * m_Across.x);
        return columns;
    }

    Walk WalkFrom(int column, int row, const Brush& brush) const {
        const Vec2 size = ToVec2(brush.part.width, brush.part.height);
        const Vec2 scale = size * Vec2{brush.flipX ? -1.0F : 1.0F, brush.flipY ? -1.0F : 1.0F};
        // Flipping mirrors about the part's middle, (size - 1) / 2. A part 2 wide shown 4 wide
        // starts at (0.125 - 0.5) * 2 + 0.5 = -0.25 and steps by 0.5; flipped, it starts at 1.25
        // and steps by -0.5.
        const Vec2 start = (RowStart(row) - Vec2{0.5F, 0.5F}) * scale + (size - Vec2{1, 1}) / 2;
        const std::int64_t stepX = ToFixed(m_Across.x * scale.x);
        const std::int64_t stepY = ToFixed(m_Across.y * scale.y);
        // Whole fixed steps counted from column 0 give a pixel the same position wherever its
        // region starts.
        return {ToFixed(start.x) + stepX * column, ToFixed(start.y) + stepY * column, stepX, stepY};
    }

private:
    static std::int64_t ToFixed(float value) { return std::llround(value * (1 << Walk::kFractionBits)); }

    Vec2 RowStart(int row) const { return m_Origin + m_Down * static_cast<float>(row); }

    Vec2 m_Size;
    Vec2 m_Across;
    Vec2 m_Down;
    Vec2 m_Origin;
};

std::size_t IndexOf(const Image& image, int x, int y) {
    return static_cast<std::size_t>(y) * image.width + x;
}

void Put(Row row, const std::uint32_t* pixels, const Image& from, Tint tint) {
    // Blending would give these same pixels, since full alpha leaves nothing of the row beneath.
    if (from.opaque && tint == Tint{})
        std::copy_n(pixels, row.size(), row.data());
    else
        PixelRows::Blend(row, pixels, tint);
}

} // namespace

void Paint(Image& canvas, PixelRect region, const DrawCommand& command, const Brush& brush) {
    const PixelRect area = Bounds(command).Intersection(region);
    if (area.IsEmpty())
        return;

    const PixelRect& target = command.target;
    const Placement placement(target, command.angle);
    const bool isRectangle = command.angle == 0 && command.slant == 0;
    // The slant does not matter here, as it only cuts columns off and moves no pixel.
    const bool isOneToOne = command.angle == 0 && !brush.flipX && !brush.flipY && brush.part.width == target.width &&
                            brush.part.height == target.height;
    // Kept from call to call, since each band of each stroke would ask the allocator again.
    thread_local std::vector<std::uint32_t> samples;
    samples.resize(brush.image && !isOneToOne ? area.width : 0);

    for (int y = area.y; y < area.y + area.height; ++y) {
        const int row = y - target.y;
        Columns columns{area.x - target.x, area.x + area.width - target.x};
        if (!isRectangle)
            columns = placement.Inside(columns, row, Clamp01(command.slant));
        if (columns.end <= columns.first)
            continue;

        const Row pixels(&canvas.pixels[IndexOf(canvas, target.x + columns.first, y)], columns.end - columns.first);
        if (!brush.image) {
            PixelRows::Fill(pixels, command.tint);
        } else if (isOneToOne) {
            const std::size_t first = IndexOf(*brush.image, brush.part.x + columns.first, brush.part.y + row);
            Put(pixels, &brush.image->pixels[first], *brush.image, command.tint);
        } else {
            PixelRows::Sample({samples.data(), pixels.size()}, *brush.image, brush.part,
                              placement.WalkFrom(columns.first, row, brush));
            Put(pixels, samples.data(), *brush.image, command.tint);
        }
    }
}

Image Resized(const Brush& brush, int width, int height) {
    // A sample mixes two pixels each way, so shrinking by more than half takes steps, or it would miss some.
    const int stepWidth = brush.part.width > 2 * width ? 2 * width : width;
    const int stepHeight = brush.part.height > 2 * height ? 2 * height : height;
    // The recursion makes the largest step first: 1000 to 100 goes through 800, 400 and 200. Only
    // that first step sees the original brush, so a flip is applied once.
    if (stepWidth != width || stepHeight != height) {
        const Image step = Resized(brush, stepWidth, stepHeight);
        return Resized({&step, {0, 0, stepWidth, stepHeight}}, width, height);
    }

    Image result{width, height, brush.image->opaque};
    result.pixels.resize(IndexOf(result, 0, height));
    const Placement placement({0, 0, width, height}, 0);
    for (int row = 0; row < height; ++row) {
        PixelRows::Sample(Row(&result.pixels[IndexOf(result, 0, row)], width), *brush.image, brush.part,
                          placement.WalkFrom(0, row, brush));
    }
    return result;
}

} // namespace Engine
