/*
 * Makes a uniquely named folder on construction and deletes its whole tree on destruction.
 */
#include "support/TempFolder.h"

#include "engine/base/Log.h"

#include <cstdlib>

namespace Testing {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "glimmervault-XXXXXX";
    // mkdtemp writes the final name into pattern, so the path is taken afterwards.
    if (!mkdtemp(pattern.data()))
        Engine::Log::Fatal("No temporary folder could be made");
    m_Path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

} // namespace Testing
