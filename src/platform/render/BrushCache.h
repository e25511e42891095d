#pragma once

#include "platform/render/Painting.h"
#include "platform/render/PictureCache.h"

#include <array>
#include <optional>
#include <tuple>

namespace Engine {

/// The software renderer's pixels: the only decoded copy of each picture, and copies at the size they are shown in,
/// so that a window of any size is painted as fast as one of 720 x 1280.
class BrushCache {
public:
    /// Good until EndFrame. Nothing when the picture is damaged or lacks the command's source rectangle.
    std::optional<Brush> BrushFor(const DrawCommand& command);
    /// Keeps what the list shows, whether or not it was painted this time.
    void EndFrame(const DrawList& list);

private:
    struct Decoded {
        std::shared_ptr<const Image> image;
        std::optional<std::uint64_t> version;
    };
    using CopyKey = std::tuple<const Picture*, std::uint64_t, std::array<int, 8>>;

    static constexpr std::size_t kMegabyte = 1 << 20;

    static CopyKey KeyOf(const DrawCommand& command);
    const Image* Decode(const std::shared_ptr<const Picture>& picture);

    PictureCache<const Picture*, Decoded> m_Decoded{16 * kMegabyte};
    PictureCache<CopyKey, Image> m_Copies{4 * kMegabyte};
};

} // namespace Engine
