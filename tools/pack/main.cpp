/*
 * Reads the command line, runs the packer and prints its errors; the exit code is 2 for wrong
 * usage and EXIT_FAILURE when packing reported errors.
 */
#include "pack/Packer.h"

#include <cstdlib>
#include <iostream>

namespace {

std::filesystem::path ArtCacheFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* chosen = std::getenv("GLIMMER_ART_CACHE"); chosen && *chosen != '\0')
        return chosen;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".cache/glimmervault-build";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::string_view(argv[1]) != "--out") {
        std::cerr << "usage: pack --out FOLDER CONTENT [OVERLAY...]\n";
        return 2;
    }
    // The check above ensures at least one content folder; overlays follow it in the order given.
    const std::vector<std::string> errors = Pack::PackContent(
        {.contentFolders = {argv + 3, argv + argc}, .outputFolder = argv[2], .artCacheFolder = ArtCacheFolder()});
    for (const std::string& error : errors)
        std::cerr << error << '\n';
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
