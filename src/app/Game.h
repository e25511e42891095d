#pragma once

#include "engine/runtime/Application.h"

/// Glimmer Vault, as the engine runs it: in a window, in the playtest program and in tests.
Engine::GameDefinition DescribeGame();
