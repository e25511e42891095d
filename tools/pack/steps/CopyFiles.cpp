/*
 * Walks a fixed table of routes and adds every source that fits one to an archive, with its bytes
 * unchanged. JSON is parsed first, but only as a test: the parsed tree is dropped and the original
 * text is what gets packed. A file that fails the test is passed over and the loop goes on to the
 * next.
 */
#include "pack/Packing.h"
#include "pack/steps/Steps.h"

namespace Pack {

namespace {

/// Files with this beginning and extension go into the archive, with the beginning replaced.
struct Route {
    std::string_view from;
    std::string_view extension;
    Archive archive;
    std::string_view to;
};

constexpr Route kRoutes[] = {
    {"theme", ".json", Archive::BuiltIn, "Theme"},          {"settings/", ".json", Archive::BuiltIn, ""},
    {"scenes/", ".json", Archive::BuiltIn, "Scenes/"},      {"templates/", ".json", Archive::BuiltIn, "Prefabs/UI/"},
    {"sound/builtin/", ".ogg", Archive::BuiltIn, "Sound/"}, {"sound/builtin/", ".wav", Archive::BuiltIn, "Sound/"},
    {"video/", ".ogv", Archive::BuiltIn, "Video/"},         {"tables/", ".json", Archive::Scripts, "Scripts/"},
    {"sound/bundle/", ".ogg", Archive::Sound, "Sound/"},    {"sound/bundle/", ".wav", Archive::Sound, "Sound/"},
};

} // namespace

void CopyFiles(Packing& packing) {
    for (const Route& route : kRoutes) {
        for (const SourceFile* file : packing.sources.List(route.from, route.extension)) {
            if (route.extension == ".json" && !file->ParseJson(packing.diagnostics))
                continue;
            // The beginning need not end at a slash: "theme.json" without "theme" leaves ".json",
            // and "Theme" in front makes "Theme.json".
            const std::string path = std::string(route.to) + file->path.substr(route.from.size());
            packing.products.Add(route.archive, path, file->bytes, {file->origin});
        }
    }
}

} // namespace Pack
