#pragma once

#include "support/TempFolder.h"

#include <map>
#include <optional>
#include <vector>

#include <sys/types.h>

namespace Testing {

/// Another program, running beside the test. It is ended if it still runs when this object dies.
class Process {
public:
    using Environment = std::map<std::string, std::string>;

    /// The first word is the program, looked for in PATH. The variables are added to the test's own.
    explicit Process(std::vector<std::string> command, const Environment& variables = {}, std::string_view input = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// What it has written so far to standard output and to standard error.
    std::string Output() const;
    std::string Log() const;

    /// The waits give up after half a minute.
    bool WaitForOutput(std::string_view text) { return WaitForText("out", text); }
    bool WaitForLog(std::string_view text) { return WaitForText("err", text); }
    /// The exit status, or 128 plus the signal that ended it.
    std::optional<int> WaitForExit();
    void Signal(int signal) const;

private:
    bool WaitForText(const char* stream, std::string_view text);
    bool HasExited();

    TempFolder m_Streams;
    pid_t m_Id = 0;
    std::optional<int> m_Status;
};

} // namespace Testing
