#include "platform/render/BrushCache.h"

namespace Engine {
namespace {

bool IsResized(const DrawCommand& command) {
    return command.source.width != command.target.width || command.source.height != command.target.height ||
           command.flipX || command.flipY;
}

/// Sampling as it is painted would skip pixels.
bool ShrinksByMoreThanHalf(const DrawCommand& command) {
    return command.source.width > 2 * command.target.width || command.source.height > 2 * command.target.height;
}

/// A picture zoomed far past the edges would make a huge copy, and little of it would be seen.
bool IsMostlyHidden(const DrawCommand& command) {
    const PixelRect shown = command.target.Intersection(command.clip);
    return std::int64_t{command.target.width} * command.target.height > std::int64_t{3} * shown.width * shown.height;
}

std::size_t BytesOf(const Image& image) {
    return image.pixels.size() * sizeof(std::uint32_t);
}

} // namespace

std::optional<Brush> BrushCache::BrushFor(const DrawCommand& command) {
    if (!command.picture)
        return Brush{};
    const Image* image = Decode(command.picture);
    if (!image || command.source.IsEmpty() ||
        command.source.Intersection({0, 0, image->width, image->height}) != command.source)
        return std::nullopt;

    const Brush original{image, command.source, command.flipX, command.flipY};
    if (!IsResized(command))
        return original;

    auto& copy = m_Copies.Use(KeyOf(command), command.picture);
    if (copy.bytes == 0) {
        // A size seen for the first time may be one step of an animation, and never come again.
        const bool isWorthACopy = !copy.isNew && command.angle == 0 && !IsMostlyHidden(command);
        if (!isWorthACopy && !ShrinksByMoreThanHalf(command))
            return original;
        copy.value = Resized(original, command.target.width, command.target.height);
        copy.bytes = BytesOf(copy.value);
    }
    return Brush{&copy.value, {0, 0, copy.value.width, copy.value.height}};
}

void BrushCache::EndFrame(const DrawList& list) {
    for (const DrawCommand& command : list.commands) {
        if (!command.picture)
            continue;
        m_Decoded.Use(command.picture.get(), command.picture);
        if (IsResized(command))
            m_Copies.Use(KeyOf(command), command.picture);
    }
    m_Decoded.EndFrame();
    m_Copies.EndFrame();
}

BrushCache::CopyKey BrushCache::KeyOf(const DrawCommand& command) {
    const auto& [x, y, width, height] = command.source;
    return {command.picture.get(),
            command.version,
            {x, y, width, height, command.target.width, command.target.height, command.flipX, command.flipY}};
}

const Image* BrushCache::Decode(const std::shared_ptr<const Picture>& picture) {
    auto& entry = m_Decoded.Use(picture.get(), picture);
    if (entry.value.version != picture->Version()) {
        entry.value = {picture->Pixels(), picture->Version()};
        entry.bytes = entry.value.image ? BytesOf(*entry.value.image) : 0;
    }
    return entry.value.image.get();
}

} // namespace Engine
