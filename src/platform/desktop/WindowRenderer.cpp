#include "platform/desktop/WindowRenderer.h"

#include "engine/base/Log.h"
#include "platform/desktop/GpuRenderer.h"
#include "platform/desktop/SurfaceRenderer.h"

#include <filesystem>

namespace Engine {
namespace {

/// Asking OpenGL would load its emulation where there is no GPU, which is slow to start and never given back.
bool HasGpu() {
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidia0", "/dev/dxg"}, [](const char* device) {
        std::error_code unknown;
        return std::filesystem::exists(device, unknown);
    });
}

bool WantsGpu() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver ? std::string_view(driver) != "software" : HasGpu();
}

} // namespace

std::unique_ptr<WindowRenderer> WindowRenderer::Create(const Window& window) {
    if (WantsGpu()) {
        auto renderer = GpuRenderer::Create(window);
        if (renderer)
            return std::move(*renderer);
        Log::Info("{}", renderer.Error());
    }
    // X11 takes plain pixels directly; left to itself, SDL would send them through OpenGL.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SurfaceRenderer>(window);
}

} // namespace Engine
