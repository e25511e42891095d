/*
 * Draws a list of sprites and plain rectangles with SDL's accelerated renderer. A list that
 * differs from the last one is kept and drawn whole: the window is cleared, then each command
 * becomes two triangles, with a texture fetched from a cache that uploads a picture when its
 * version changes. Textures, tints and the blend mode all rely on colours multiplied by alpha, so
 * none of the three can be changed alone.
 */
#include "platform/desktop/GpuRenderer.h"

#include "engine/base/Log.h"

#include <array>

namespace Engine {
namespace {

/// Colours are multiplied by their alpha beforehand, or filtering would give every sprite a dark rim.
SDL_BlendMode PremultipliedBlend() {
    // The result is source + target * (1 - alpha). A colour of 200 at alpha 128 arrives as 100,
    // and over a target of 200 it adds about 100 of that, which gives 200 again.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Scales the colour but leaves alpha as it is: a channel of 200 at alpha 128 becomes 200 * 128 /
// 255 = 100, rounded down.
SDL_Color Premultiplied(Tint tint) {
    const auto scaled = [&](std::uint8_t channel) { return static_cast<Uint8>(channel * tint.a / 255); };
    return {scaled(tint.r), scaled(tint.g), scaled(tint.b), tint.a};
}

void Upload(SDL_Texture* texture, const Image& image) {
    const int pitch = PitchOf(image.width);
    // With full alpha the multiplication would change nothing, so the pixels go up without a copy.
    if (image.opaque) {
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), pitch);
        return;
    }
    std::vector<std::uint32_t> pixels(image.pixels.size());
    SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), pitch,
                         SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), pitch);
}

Rect ToRect(PixelRect rect) {
    const Vec2 corner{static_cast<float>(rect.x), static_cast<float>(rect.y)};
    return {corner, corner + Vec2{static_cast<float>(rect.width), static_cast<float>(rect.height)}};
}

/// `corner` runs from (0, 0) at the top left to (1, 1).
SDL_Vertex VertexAt(Vec2 corner, const DrawCommand& command) {
    // Measured from the middle, so that the sprite turns about its centre and a flip only needs a
    // change of sign.
    const Vec2 fromMiddle = corner - Vec2{0.5F, 0.5F};
    const Rect target = ToRect(command.target);
    const Vec2 position = target.Centre() + Rotated(fromMiddle * target.Size(), command.angle);
    if (!command.picture)
        return {{position.x, position.y}, Premultiplied(command.tint), {}};

    // A stretched sprite stays half a pixel inside its source, or filtering would pull in its neighbours on the page.
    const Rect source = ToRect(command.source);
    // Each axis is judged by itself. A source from x 10 to 20 drawn 40 wide has an inset of 1, so
    // its edges are sampled at 15 - 4.5 = 10.5 and 15 + 4.5 = 19.5; drawn at 10 wide it uses the
    // full 10 to 20.
    const Vec2 inset{target.Size().x > source.Size().x ? 1.0F : 0.0F, target.Size().y > source.Size().y ? 1.0F : 0.0F};
    const Vec2 flip{command.flipX ? -1.0F : 1.0F, command.flipY ? -1.0F : 1.0F};
    // A flip of -1 swaps the two ends of the source, while the corner on the screen stays put.
    // Dividing by the picture's size gives the 0 to 1 coordinates that SDL expects.
    const Vec2 texel = (source.Centre() + fromMiddle * flip * (source.Size() - inset)) / command.picture->Size();
    return {{position.x, position.y}, Premultiplied(command.tint), {texel.x, texel.y}};
}

} // namespace

Result<std::unique_ptr<WindowRenderer>> GpuRenderer::Create(const Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SdlOwned<SDL_Renderer> renderer(
        SDL_CreateRenderer(window.Get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Setting the blend mode also tests for it: SDL refuses a custom mode that the renderer does
    // not support, and creation then fails here rather than drawing wrongly later. Shapes without
    // a texture are blended with this mode.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0)
        return SdlFailure("The GPU cannot be used");
    return {std::make_unique<GpuRenderer>(window, std::move(renderer))};
}

bool GpuRenderer::Show(const DrawList& list) {
    // The invalidation is taken first, so it is asked for even when the list has changed as well.
    // An equal list is drawn again only after one, as when the window has been exposed.
    if (!TakeInvalidation() && list == m_List)
        return false;
    m_List = list;
    DrawFrame();
    SDL_RenderPresent(m_Renderer.get());
    return true;
}

Image GpuRenderer::Capture() {
    DrawFrame(); // What has been presented cannot be read back.
    const PixelRect area = GetWindow().ViewportInPixels().area;
    // Marked opaque, since the frame is drawn over a cleared background.
    Image image{area.width, area.height, true};
    image.pixels.resize(static_cast<std::size_t>(area.width) * area.height);
    // Without a rectangle SDL reads the current viewport, which DrawFrame has just set to this
    // same area, so the bars around the picture are left out.
    SDL_RenderReadPixels(m_Renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), PitchOf(area.width));
    return image;
}

void GpuRenderer::DrawFrame() {
    SDL_Renderer* renderer = m_Renderer.get();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // Clears the whole window whatever the viewport is, which paints the bars around the picture
    // black.
    SDL_RenderClear(renderer);

    const SDL_Rect viewport = ToSdl(GetWindow().ViewportInPixels().area);
    SDL_RenderSetViewport(renderer, &viewport);
    const PixelRect whole{0, 0, viewport.w, viewport.h};
    // From here on positions count from the viewport's corner, so the background starts at (0, 0)
    // and not at the area's place in the window.
    Draw({.target = whole, .clip = whole, .tint = m_List.background});
    for (const DrawCommand& command : m_List.commands)
        Draw(command);
    m_Textures.EndFrame();
}

void GpuRenderer::Draw(const DrawCommand& command) {
    // Looked up before the tests for emptiness, so a command that is clipped away still counts as
    // a use of its texture.
    SDL_Texture* texture = command.picture ? TextureOf(command.picture) : nullptr;
    if (command.clip.IsEmpty() || command.target.IsEmpty() || (command.picture && !texture))
        return;

    // Clockwise from the top left. A slant raises the bottom right corner: 0.25 puts it at three
    // quarters of the height, and 1 brings it up to the top right, leaving a triangle.
    const std::array vertices{VertexAt({0, 0}, command), VertexAt({1, 0}, command),
                              VertexAt({1, 1 - Clamp01(command.slant)}, command), VertexAt({0, 1}, command)};
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    const SDL_Rect clip = ToSdl(command.clip);
    SDL_RenderSetClipRect(m_Renderer.get(), &clip);
    SDL_RenderGeometry(m_Renderer.get(), texture, vertices.data(), vertices.size(), kTriangles.data(),
                       kTriangles.size());
}

SDL_Texture* GpuRenderer::TextureOf(const std::shared_ptr<const Picture>& picture) {
    auto& entry = m_Textures.Use(picture.get(), picture);
    auto& [texture, version] = entry.value;
    // A new entry has no version, so it never matches and goes on to the upload.
    if (version == picture->Version())
        return texture.get();

    // Noted before the attempt, so a picture that cannot be loaded or given a texture is not
    // tried, or logged, again in every frame, but only once its version changes.
    version = picture->Version();
    const std::shared_ptr<const Image> image = picture->Pixels();
    if (!image)
        return nullptr;
    // A later version is uploaded into the texture made for the first, so a picture must keep its
    // size while it is cached.
    if (!texture) {
        texture.reset(SDL_CreateTexture(m_Renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                        image->width, image->height));
        if (!texture) {
            Log::Error("The picture {} cannot be drawn: {}", picture->Name(), SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        // Four bytes a pixel, so 100 x 50 counts as 20000 towards the cache's limit.
        entry.bytes = image->pixels.size() * sizeof(std::uint32_t);
    }
    Upload(texture.get(), *image);
    return texture.get();
}

} // namespace Engine
