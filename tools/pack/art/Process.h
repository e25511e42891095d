#pragma once

#include "engine/base/Result.h"

#include <string_view>
#include <vector>

namespace Pack {

/// Runs a program from the PATH, without a shell, and gives its output. A failure carries what it complained of.
Engine::Result<std::string> RunProgram(std::vector<std::string> command, std::string_view input = {});

} // namespace Pack
