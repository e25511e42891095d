#pragma once

#include "engine/base/Result.h"
#include "pack/Products.h"

namespace Pack {

/// The bytes of a zip file of the files, each with `root` before its path. The same files give the same bytes.
Engine::Result<std::string> MakeZip(const Products::Files& files, const std::string& root = {});

} // namespace Pack
