#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace Bench {

/// A shell command that runs until this object, or this process, dies. Its output is read as it is written.
class Child {
public:
    explicit Child(const std::string& command);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    /// Waits for the next line of output; nothing once the command has ended.
    std::optional<std::string> ReadLine();

private:
    std::FILE* m_Output;
    int m_Id = 0;
};

} // namespace Bench
