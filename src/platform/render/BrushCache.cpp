#include "platform/render/BrushCache.h"

#include "platform/render/Damage.h"

namespace Engine {
namespace {

/// Once a frame has copied this many pixels the other copies wait, so that a new scene brings no hitch.
constexpr std::int64_t kPixelsToCopyInAFrame = 100'000;
/// Decodings at once. A new scene brings a background and a few figures.
constexpr std::size_t kMostDecodings = 4;
/// Stands for a damaged picture, which paints nothing.
const Image kNothing;
/// A picture squeezed one way may be stretched without end the other.
constexpr int kLongestCopy = 4096;

bool IsResized(const DrawCommand& command) {
    return command.source.width != command.target.width || command.source.height != command.target.height ||
           command.flipX || command.flipY;
}

/// Sampling as it is painted would skip pixels.
bool ShrinksByMoreThanHalf(const DrawCommand& command) {
    return command.source.width > 2 * command.target.width || command.source.height > 2 * command.target.height;
}

std::int64_t Area(PixelRect rect) {
    return std::int64_t{rect.width} * rect.height;
}

std::size_t BytesOf(const Image& image) {
    return image.pixels.size() * sizeof(std::uint32_t);
}

Brush WholeOf(const Image& image) {
    return {&image, {0, 0, image.width, image.height}};
}

} // namespace

std::optional<Brush> BrushCache::Original(const DrawCommand& command) {
    if (!command.picture)
        return Brush{};
    const Image* image = Decode(command.picture);
    if (!image || command.source.IsEmpty() ||
        command.source.Intersection({0, 0, image->width, image->height}) != command.source)
        return std::nullopt;
    return Brush{image, command.source, command.flipX, command.flipY};
}

std::optional<Brush> BrushCache::BrushFor(const DrawCommand& command, PixelRect area) {
    if (const Image* copy = FindCopy(command))
        return WholeOf(*copy);
    const std::optional<Brush> original = Original(command);
    if (!original || !original->image || !IsResized(command))
        return original;

    auto& [copy, bytes] = m_Copies.Use(KeyOf(command), command.picture);
    copy.pixelsPainted += Area(area);
    if (!ShouldCopy(command, copy))
        return original;
    copy.image = Resized(*original, command.target.width, command.target.height);
    bytes = BytesOf(copy.image);
    m_PixelsCopiedThisFrame += Area(command.target);
    return WholeOf(copy.image);
}

bool BrushCache::IsOpaque(const DrawCommand& command) {
    if (const Image* copy = FindCopy(command))
        return copy->opaque;
    const std::optional<Brush> brush = Original(command);
    return brush && (!brush->image || brush->image->opaque);
}

const Image* BrushCache::FindCopy(const DrawCommand& command) {
    if (!command.picture || !IsResized(command))
        return nullptr;
    const auto& [copy, bytes] = m_Copies.Use(KeyOf(command), command.picture);
    return bytes == 0 ? nullptr : &copy.image;
}

bool BrushCache::ShouldCopy(const DrawCommand& command, const Copy& copy) const {
    if (std::max(command.target.width, command.target.height) > kLongestCopy)
        return false;
    if (ShrinksByMoreThanHalf(command))
        return true;
    // A turned copy would have to be sampled all the same, and one zoomed far past the edges would be huge.
    const std::int64_t size = Area(command.target);
    if (command.angle != 0 || size > 3 * Area(command.target.Intersection(command.clip)))
        return false;
    // It must have proved its worth: one step of a zoom never comes again, a shake soon rounds to another size, and
    // under typed text little is repainted.
    return copy.pixelsPainted >= 4 * size && m_PixelsCopiedThisFrame < kPixelsToCopyInAFrame;
}

void BrushCache::Prepare(const DrawList& list, const std::vector<PixelRect>& regions) {
    if (regions.empty())
        return;
    PixelRect damage = regions.front();
    for (const PixelRect region : regions)
        damage = damage.Union(region);
    // From the top down to what likely hides the rest. A picture not yet decoded counts as hiding, since what lies
    // under it is decoded when painted all the same, and held for nothing if it is hidden.
    for (auto command = list.commands.rbegin(); command != list.commands.rend(); ++command) {
        const PixelRect area = Bounds(*command).Intersection(damage);
        if (command->tint.a == 0 || area.IsEmpty())
            continue;
        const bool covers = command->tint.a == 255 && command->angle == 0 && command->slant == 0 && area == damage;
        const std::shared_ptr<const Picture>& picture = command->picture;
        if (!picture) {
            if (covers)
                return;
            continue;
        }
        const Image* known = FindCopy(*command);
        if (const auto* decoded = m_Decoded.Find(picture.get());
            !known && decoded && decoded->value.version == picture->Version())
            known = decoded->value.image ? decoded->value.image.get() : &kNothing;
        if (known) {
            if (covers && known->opaque)
                return;
            continue;
        }
        if (m_Decodings.size() < kMostDecodings && !m_Decodings.contains(picture.get())) {
            if (std::function<Result<Image>()> decoding = picture->StartDecoding())
                m_Decodings[picture.get()] = {picture, std::async(std::launch::async, std::move(decoding))};
        }
        if (covers)
            return;
    }
}

std::shared_ptr<const Image> BrushCache::Finish(const std::shared_ptr<const Picture>& picture) {
    const auto decoding = m_Decodings.find(picture.get());
    if (decoding == m_Decodings.end() || decoding->second.picture.lock() != picture)
        return picture->Pixels();
    Result<Image> image = decoding->second.image.get();
    m_Decodings.erase(decoding);
    return picture->Adopt(std::move(image));
}

/// What was decoded ahead waits among the pictures not shown.
void BrushCache::KeepFinished() {
    for (auto item = m_Decodings.begin(); item != m_Decodings.end();) {
        Decoding& decoding = item->second;
        if (decoding.image.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++item;
            continue;
        }
        if (const std::shared_ptr<const Picture> picture = decoding.picture.lock()) {
            auto& entry = m_Decoded.Use(picture.get(), picture);
            entry.value = {picture->Adopt(decoding.image.get()), picture->Version()};
            entry.bytes = entry.value.image ? BytesOf(*entry.value.image) : 0;
        }
        item = m_Decodings.erase(item);
    }
}

void BrushCache::EndFrame(const DrawList& list) {
    for (const DrawCommand& command : list.commands) {
        // What is painted from a copy no longer holds its original, or a scaled window would need twice the memory.
        if (command.picture && !FindCopy(command))
            m_Decoded.Use(command.picture.get(), command.picture);
    }
    KeepFinished();
    m_Decoded.EndFrame();
    m_Copies.EndFrame();
    m_PixelsCopiedThisFrame = 0;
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
        entry.value = {Finish(picture), picture->Version()};
        entry.bytes = entry.value.image ? BytesOf(*entry.value.image) : 0;
    }
    return entry.value.image.get();
}

} // namespace Engine
