#pragma once

#include "engine/runtime/Application.h"

namespace Engine {

/// How a game appears on a desktop.
struct DesktopIdentity {
    std::string title;
    std::string dataFolderName; ///< Inside the user's data folder.
    std::string icon;           ///< A built-in picture.
};

/// Runs the game in a window, and gives the process's exit status: not 0, after one message, when it cannot start.
int RunOnDesktop(const DesktopIdentity& identity, GameDefinition game);

/// Its first step, for a tool that opens the window itself and ends with SDL_Quit.
Status StartSdl(const std::string& title);

} // namespace Engine
