/*
 * Turns SVG text into a PNG with an external program and keeps the result in the art cache. Create
 * asks the program for its version, and Render hashes that version together with the SVG, so that
 * a different version leads to new pictures instead of the kept ones. RenderPng runs only when the
 * cache has no picture for the key.
 */
#include "pack/art/SvgRenderer.h"

#include "engine/assets/Image.h"
#include "engine/assets/Png.h"
#include "pack/art/Process.h"

namespace Pack {

namespace {

constexpr const char* kProgram = "rsvg-convert";

Engine::Result<std::string> RenderPng(const std::string& svg) {
    Engine::Result<std::string> png = RunProgram({kProgram}, svg);
    if (!png)
        return png;
    // Encoded again, in the form that the game decodes fastest.
    const Engine::Result<Engine::Image> image = Engine::DecodePng(*png);
    if (!image)
        return Engine::Failure{image.Error()};
    return Engine::EncodePng(*image);
}

} // namespace

Engine::Result<SvgRenderer> SvgRenderer::Create(const ArtCache& cache) {
    // This also proves that the program can be run, before any picture is needed.
    Engine::Result<std::string> version = RunProgram({kProgram, "--version"});
    if (!version)
        return Engine::Failure{version.Error()};
    return SvgRenderer(cache, std::move(*version));
}

Engine::Result<Drawing> SvgRenderer::Render(const std::string& svg) const {
    const Engine::Hash128 key = Engine::Hash128::Of(m_Version + svg);
    Engine::Result<std::string> png = m_Cache.Get(key, [&svg] { return RenderPng(svg); });
    if (!png)
        return Engine::Failure{png.Error()};
    // The cache keeps only the PNG's bytes, so the size is read from them, whether the picture is
    // new or kept.
    const std::optional<Engine::Png::Header> header = Engine::Png::ReadHeader(*png);
    if (!header)
        return Engine::Failure{"the art cache holds a damaged " + key.ToString() + ".png"};
    return Drawing{key, header->width, header->height, std::move(*png)};
}

} // namespace Pack
