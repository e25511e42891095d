#include "engine/json/JsonTree.h"
#include "pack/steps/Steps.h"
#include "pack/tables/Rules.h"

namespace Pack {

namespace {

// The clothes check shows its tips with nothing to fill in.
constexpr int kClothesTips[] = {600043, 600204, 600205};

void CheckBundlesAreUsed(Packing& packing) {
    const SourceFile* file = packing.sources.Find("settings/AssetBundleConstants.json");
    const auto settings = file ? file->ParseJson(packing.diagnostics) : nullptr;
    if (settings && Engine::Member(*settings, "UseBundle") != true)
        packing.diagnostics.Error(file->AtText("UseBundle"),
                                  "UseBundle must be true: the tables ship only in a bundle");
}

} // namespace

void CheckTables(Packing& packing) {
    using namespace Tables;
    const Design design = ReadDesign(packing);
    // One unreadable row would show up again in every rule that needs it.
    if (packing.diagnostics.HasErrors())
        return;

    Inspector inspect(packing, design);
    for (const auto check : {CheckNumberSpace, CheckItems, CheckShop, CheckChats, CheckCards, CheckLobby, CheckBalance})
        check(design, inspect);
    CheckBundlesAreUsed(packing);
    for (const int tip : kClothesTips)
        packing.bundleTexts.Forbid(tip, "{0}");
}

} // namespace Pack
