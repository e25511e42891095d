/*
 * Declares the accelerated renderer, which holds the last list shown and a cache of textures, so
 * that an unchanged list costs a comparison and a capture can draw it again.
 */
#pragma once

#include "engine/render/DrawList.h"
#include "platform/desktop/WindowRenderer.h"
#include "platform/render/PictureCache.h"

namespace Engine {

/// Draws through SDL's accelerated renderer: the whole list when anything in it has changed, else nothing.
class GpuRenderer final : public WindowRenderer {
public:
    static Result<std::unique_ptr<WindowRenderer>> Create(const Window& window);

    GpuRenderer(const Window& window, SdlOwned<SDL_Renderer> renderer)
        : WindowRenderer(window), m_Renderer(std::move(renderer)) {}

    Image Capture() override;

protected:
    bool Show(const DrawList& list) override;

private:
    struct Texture {
        SdlOwned<SDL_Texture> texture;
        // The picture's version at the last attempt to upload it; empty until the first.
        std::optional<std::uint64_t> version;
    };

    static constexpr std::size_t kIdleTextureBytes = 32 << 20;

    void DrawFrame();
    void Draw(const DrawCommand& command);
    SDL_Texture* TextureOf(const std::shared_ptr<const Picture>& picture);

    SdlOwned<SDL_Renderer> m_Renderer;
    DrawList m_List;
    // Declared after the renderer so that it is destroyed first: destroying an SDL renderer frees
    // its textures, and their owners would then free them again.
    PictureCache<const Picture*, Texture> m_Textures{kIdleTextureBytes};
};

} // namespace Engine
