/*
 * Lists the SVGs as jobs, draws them on several threads, then sorts the results on the calling
 * thread: plain pictures become PNG products, and sprites are grouped by archive and atlas for
 * BuildAtlas. A failed drawing travels inside its job, and the workers get the packing as const,
 * so diagnostics and products are written only before and after the parallel part.
 */
#include "pack/Packing.h"
#include "pack/art/AtlasBuilder.h"
#include "pack/art/SvgComposer.h"
#include "pack/art/SvgRenderer.h"
#include "pack/steps/Steps.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace Pack {

namespace {

/// An SVG below `folder` goes into the archive, at its path below `root`.
struct Route {
    std::string_view folder;
    std::string_view root;
    Archive archive;
};

// The folder chooses the archive, and the root is what gets cut from the path.
// "art/Atlas/Common/icon.svg" loses only "art/" and becomes "Atlas/Common/icon", which keeps the
// beginning that marks it as a sprite.
constexpr Route kRoutes[] = {
    {"art/builtin/", "art/builtin/", Archive::BuiltIn},
    {"art/Atlas/", "art/", Archive::Atlas},
    {"art/Textures/", "art/", Archive::Textures},
    {"art/Shop/", "art/", Archive::Shop},
    {"art/Event/", "art/", Archive::Event},
    {"art/DLC/", "art/", Archive::DLC},
};

constexpr std::string_view kAtlasFolder = "Atlas/";

struct Job {
    const SourceFile* source = nullptr;
    Archive archive = Archive::BuiltIn;
    std::string path; ///< In the archive, without extension.
    // Starts as a failure, so a job that was never drawn cannot pass for a finished one.
    Engine::Result<Drawing> drawing = Engine::Failure{};
};

std::vector<Job> ListJobs(Packing& packing) {
    std::vector<Job> jobs;
    for (const SourceFile* file : packing.sources.List("art/", ".svg")) {
        const auto holdsFile = [file](const Route& route) { return file->path.starts_with(route.folder); };
        // The first fitting route wins. Files in the shapes folder make no job and no error; an
        // SVG in any other unlisted folder is an error.
        if (const Route* route = std::ranges::find_if(kRoutes, holdsFile); route != std::end(kRoutes))
            jobs.push_back({file, route->archive, file->NameBelow(route->root)});
        else if (!file->path.starts_with(kShapesFolder))
            packing.diagnostics.Error({file->origin}, "no bundle takes art from this folder");
    }
    return jobs;
}

Engine::Result<Drawing> Draw(const SourceFile& source, const Packing& packing, const SvgRenderer& renderer) {
    const Engine::Result<std::string> svg = ComposeSvg(source, packing.sources, packing.settings.colors);
    if (!svg)
        return Engine::Failure{svg.Error()};
    Engine::Result<Drawing> drawing = renderer.Render(*svg);
    // The renderer sees only the SVG text and cannot name the file, so its origin is put in front
    // here.
    if (!drawing)
        return Engine::Failure{source.origin + ": " + drawing.Error()};
    return drawing;
}

void DrawOnAllCores(std::vector<Job>& jobs, const Packing& packing, const SvgRenderer& renderer) {
    // Each worker takes the next index until the list runs out, so no two write to the same job.
    // The counter is declared before the threads because they join when their vector is destroyed,
    // and they use it until then.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0 when the number is unknown, and one worker is still needed
    // then.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < jobs.size(); index = next++)
                jobs[index].drawing = Draw(*jobs[index].source, packing, renderer);
        });
    }
}

} // namespace

void RenderArt(Packing& packing) {
    std::vector<Job> jobs = ListJobs(packing);
    const ArtCache cache(packing.artCacheFolder);
    const Engine::Result<SvgRenderer> renderer = SvgRenderer::Create(cache);
    if (!renderer) {
        packing.diagnostics.Add(renderer.Error());
        return;
    }
    DrawOnAllCores(jobs, packing, *renderer);

    std::map<std::pair<Archive, std::string>, std::vector<SpriteSource>> atlases;
    for (Job& job : jobs) {
        // For "Atlas/Common/icon" the last slash is at 12, giving atlas "Atlas/Common" and sprite
        // "icon". For "Atlas/icon" it is at 5, below the prefix length of 6, so the sprite has no
        // atlas folder. A path without a slash never gets as far as using this value.
        const std::size_t slash = job.path.rfind('/');
        if (!job.drawing)
            packing.diagnostics.Add(job.drawing.Error());
        else if (!job.path.starts_with(kAtlasFolder))
            packing.products.Add(job.archive, job.path + ".png", std::move(job.drawing->png), {job.source->origin});
        else if (slash < kAtlasFolder.size())
            packing.diagnostics.Error({job.source->origin}, "a sprite belongs in its atlas's folder");
        else
            atlases[{job.archive, job.path.substr(0, slash)}].push_back(
                {job.path.substr(slash + 1), job.source, std::move(*job.drawing)});
    }
    for (auto& [where, sprites] : atlases)
        BuildAtlas(packing, cache, where.first, where.second, std::move(sprites));
}

} // namespace Pack
