#pragma once

#include "platform/render/Painting.h"
#include "platform/render/PictureCache.h"

#include <array>
#include <future>
#include <map>
#include <optional>
#include <tuple>

namespace Engine {

/// The software renderer's pixels: the only decoded copy of each picture, and copies at the size they are shown in,
/// so that a window of any size is painted as fast as one of 720 x 1280.
class BrushCache {
public:
    /// The command's source or a copy that paints it faster, good until EndFrame. Nothing when the picture is damaged
    /// or lacks that rectangle. `area` is what is about to be painted.
    std::optional<Brush> BrushFor(const DrawCommand& command, PixelRect area);
    /// Whether that brush has no transparent pixel.
    bool IsOpaque(const DrawCommand& command);
    /// Starts decoding, side by side on other threads, the pictures that painting the regions will need.
    void Prepare(const DrawList& list, const std::vector<PixelRect>& regions);
    /// Keeps what the list shows, whether or not it was painted this time.
    void EndFrame(const DrawList& list);

private:
    struct Decoded {
        std::shared_ptr<const Image> image;
        std::optional<std::uint64_t> version;
    };
    struct Copy {
        Image image;
        std::int64_t pixelsPainted = 0; ///< How much has been asked for while there was no image.
    };
    struct Decoding {
        std::weak_ptr<const Picture> picture;
        std::future<Result<Image>> image;
    };
    using CopyKey = std::tuple<const Picture*, std::uint64_t, std::array<int, 8>>;

    static constexpr std::size_t kMegabyte = 1 << 20;

    static CopyKey KeyOf(const DrawCommand& command);
    std::optional<Brush> Original(const DrawCommand& command);
    const Image* FindCopy(const DrawCommand& command);
    bool ShouldCopy(const DrawCommand& command, const Copy& copy) const;
    const Image* Decode(const std::shared_ptr<const Picture>& picture);
    std::shared_ptr<const Image> Finish(const std::shared_ptr<const Picture>& picture);
    void KeepFinished();

    PictureCache<const Picture*, Decoded> m_Decoded{8 * kMegabyte};
    PictureCache<CopyKey, Copy> m_Copies{4 * kMegabyte};
    std::int64_t m_PixelsCopiedThisFrame = 0;
    std::map<const Picture*, Decoding> m_Decodings;
};

} // namespace Engine
