#pragma once

#include "pack/story/Chat.h"
#include "pack/story/Scenario.h"

namespace Pack::Story {

/// The files that the game reads, by their path in the scripts bundle. The stories must have passed every check.
std::map<std::string, std::string> WriteScriptFiles(const std::vector<Scenario>& scenarios,
                                                    const std::vector<Chat>& chats,
                                                    const std::vector<std::string>& languages);

} // namespace Pack::Story
