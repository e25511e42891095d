#pragma once

#include <string>
#include <string_view>

/// The publisher fixes some wordings in Chinese for every language. Where a player must understand one to go on, this
/// puts the gloss, a text of the tables, on a line under it. A player who reads Chinese gets the wording alone.
std::string WithGloss(std::string_view wording, std::string_view gloss);
