#pragma once

#include <string>
#include <string_view>

namespace Playtest {

class Driver;

/// Runs one line of the playtest language on an open driver, and answers with one line of JSON.
/// A bad command changes nothing.
std::string RunCommand(Driver& driver, std::string_view line);

} // namespace Playtest
