#pragma once

#include "engine/runtime/Application.h"

namespace Testing {

/// A game of one screen that shows every widget, in English and Chinese. It logs what the player does with them.
Engine::GameDefinition DescribeGallery();

} // namespace Testing
