#pragma once

#include <string>
#include <variant>
#include <vector>

/// The parameters of an analytics event, in the order in which they were added.
using EventValue = std::variant<std::string, int, bool>;
using EventParams = std::vector<std::pair<std::string, EventValue>>;
