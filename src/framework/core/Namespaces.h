#pragma once

// Game code speaks the engine's and the framework's names unqualified. These are the only such lines in a header.

namespace Engine {}
namespace Yarrow8 {}
namespace Quillmoth {}

using namespace Engine;
using namespace Yarrow8;
using namespace Quillmoth;
