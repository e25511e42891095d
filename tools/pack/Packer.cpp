#include "pack/Packer.h"

#include "pack/Packing.h"
#include "pack/output/Output.h"
#include "pack/steps/Steps.h"

namespace Pack {

namespace {

using Step = void (*)(Packing&);

/// In order: a step may ask about anything that the ones above it have made.
constexpr Step kSteps[] = {
    ReadSettings,
    CopyFiles,
    GatherTexts,
    RenderArt,
    // Steps that name pictures, sprites, sounds or texts, or that add texts, go here.
    CompileStories,
    CheckTables,
    WriteTextTables,
};

} // namespace

std::vector<std::string> PackContent(const Options& options) {
    Packing packing;
    packing.artCacheFolder = options.artCacheFolder;
    for (const std::filesystem::path& folder : options.contentFolders)
        packing.sources.AddFolder(folder, packing.diagnostics);

    for (const Step step : kSteps) {
        // Later steps would only report what follows from the first errors.
        if (!packing.diagnostics.HasErrors())
            step(packing);
    }
    if (!packing.diagnostics.HasErrors())
        WriteOutput(packing, options.outputFolder);
    return packing.diagnostics.Errors();
}

} // namespace Pack
