#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace Pack {

/// A line of a source file. Line 0 stands for the whole file.
struct Place {
    std::string file;
    int line = 0;

    /// "file:line", which editors can jump to.
    std::string ToString() const { return line > 0 ? fmt::format("{}:{}", file, line) : file; }
};

/// Collects what is wrong with the content, so that one run reports all of it.
class Diagnostics {
public:
    template <class... Args>
    void Error(const Place& place, fmt::format_string<Args...> format, Args&&... args) {
        Add(place.ToString() + ": " + fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// For a message that already names its place.
    void Add(std::string message) { m_Errors.push_back(std::move(message)); }

    bool HasErrors() const { return !m_Errors.empty(); }
    const std::vector<std::string>& Errors() const { return m_Errors; }

private:
    std::vector<std::string> m_Errors;
};

} // namespace Pack
