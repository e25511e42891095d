#pragma once

#include "pack/story/Source.h"

#include <string>
#include <vector>

namespace Pack::Story {

/// Where a text is shown, which decides how long it may be.
enum class Room { TalkBox, Button, ChatBubble };

/// The line's text in each language, in their order; a missing one is reported and comes back empty.
std::vector<std::string> RequireTexts(const SourceLine& line, Room room, const std::vector<std::string>& languages,
                                      Diagnostics& diagnostics);

} // namespace Pack::Story
