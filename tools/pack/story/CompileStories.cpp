#include "pack/steps/Steps.h"
#include "pack/story/Catalogue.h"
#include "pack/story/ScenarioRules.h"
#include "pack/story/ScriptFiles.h"

#include <algorithm>

namespace Pack {

using namespace Story;

namespace {

/// Parses and compiles every source with that extension. Their names become file names, so no two may share one.
template <class T>
std::vector<T> CompileAll(Packing& packing, Library& library, std::string_view extension,
                          std::optional<T> (*compile)(const Source&, Library&, Diagnostics&)) {
    std::vector<T> compiled;
    std::set<std::string> names;
    for (const SourceFile* file : packing.sources.List("story/", extension)) {
        const std::optional<Source> source = ParseSource(*file, packing.diagnostics);
        if (!source)
            continue;
        if (!names.insert(source->name).second)
            packing.diagnostics.Error({file->origin}, "another source is named '{}' too", source->name);
        if (std::optional<T> one = compile(*source, library, packing.diagnostics))
            compiled.push_back(std::move(*one));
    }
    // The game takes the catalogue in file order, for example to tell the first critical from the second.
    std::ranges::stable_sort(compiled, {}, &T::number);
    return compiled;
}

} // namespace

void CompileStories(Packing& packing) {
    if (packing.sources.List("story/", "").empty())
        return;
    Diagnostics& diagnostics = packing.diagnostics;
    Library library(packing);
    const std::vector<Scenario> scenarios = CompileAll(packing, library, ".story", CompileScenario);
    const std::vector<Chat> chats = CompileAll(packing, library, ".chat", CompileChat);

    for (const Scenario& scenario : scenarios)
        CheckScenario(scenario, library, diagnostics);
    CheckCatalogue(scenarios, library, diagnostics);
    CheckChats(chats, library, diagnostics);
    if (diagnostics.HasErrors())
        return;

    for (auto& [path, text] : WriteScriptFiles(scenarios, chats, library.Languages()))
        packing.products.Add(Archive::Scripts, path, std::move(text), {"story"});
}

} // namespace Pack
