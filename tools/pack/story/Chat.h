#pragma once

#include "pack/story/Library.h"
#include "pack/story/Source.h"

#include <optional>

namespace Pack::Story {

/// A conversation as the game reads it.
struct Chat {
    Place place;
    std::string name;
    int number = 0;
    /// 1 to 5, as chats count the keepers; 0 for nobody.
    int keeper = 0;
    /// What the best answer to every choice adds up to.
    int mostAffection = 0;
    Json lines = Json::array();
    /// Its rows of DM_SELECT.
    Json answers = Json::array();
};

/// Nothing when the header is not a chat's.
std::optional<Chat> CompileChat(const Source& source, Library& library, Diagnostics& diagnostics);

/// The chats against the table that lists them: a file for each row and a row for each file, and endings within reach.
void CheckChats(const std::vector<Chat>& chats, Library& library, Diagnostics& diagnostics);

} // namespace Pack::Story
