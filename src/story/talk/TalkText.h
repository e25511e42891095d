#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Cuts a line into what the talk box types in one step: a character, or a whole colour or style tag.
std::vector<std::string> SplitIntoTokens(std::string_view text);

/// The name on a speaker's plate. The player's is their nickname, once they have one.
std::string SpeakerName(int nameCode);
