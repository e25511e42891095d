/*
 * Starts a program with its three standard streams tied to files in a temporary folder, and
 * watches it by polling. The input is written before the start, and the output is read back from
 * the files whenever it is asked for. HasExited collects the exit status once and keeps it in
 * m_Status; from then on the process id is not used again.
 */
#include "support/Process.h"

#include "engine/base/Files.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {

// The env program also exits with this status when it cannot find the command, so both kinds of
// failed start look alike.
constexpr int kCouldNotRun = 127;

bool PollUntil(const auto& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

std::string TextOf(const std::filesystem::path& file) {
    const Engine::Result<std::string> text = Engine::ReadFile(file);
    return text ? *text : "";
}

} // namespace

Process::Process(std::vector<std::string> command, const Environment& variables, std::string_view input) {
    // Each word goes in at the front: the variables A=1 and B=2 with the command "prog" become
    // "env B=2 A=1 prog".
    for (const auto& [name, value] : variables)
        command.insert(command.begin(), name + "=" + value);
    command.insert(command.begin(), "env");
    // The extra element stays null and ends the argument list. The pointers lead into `command`,
    // which must not change from here on.
    std::vector<char*> words(command.size() + 1);
    std::ranges::transform(command, words.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, (m_Streams / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, (m_Streams / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, (m_Streams / "err").c_str(), O_WRONLY | O_CREAT, 0600);
    // A failed start sets the status, which keeps Signal and HasExited away from m_Id. A kill with
    // the id 0 would reach the test's own process group.
    if (!Engine::WriteFile(m_Streams / "in", input, Engine::Durability::Cached) ||
        posix_spawnp(&m_Id, words[0], &streams, nullptr, words.data(), environ) != 0)
        m_Status = kCouldNotRun;
    posix_spawn_file_actions_destroy(&streams);
}

Process::~Process() {
    Signal(SIGTERM);
    if (WaitForExit())
        return;
    Signal(SIGKILL);
    WaitForExit();
}

std::string Process::Output() const {
    return TextOf(m_Streams / "out");
}

std::string Process::Log() const {
    return TextOf(m_Streams / "err");
}

bool Process::WaitForText(const char* stream, std::string_view text) {
    const auto hasWritten = [&] { return TextOf(m_Streams / stream).find(text) != std::string::npos; };
    PollUntil([&] { return hasWritten() || HasExited(); });
    // Asked once more, because the program may write the text and exit between the two checks
    // above.
    return hasWritten();
}

std::optional<int> Process::WaitForExit() {
    PollUntil([this] { return HasExited(); });
    return m_Status;
}

void Process::Signal(int signal) const {
    // Once the status has been collected, the system may give the id to another process.
    if (!m_Status)
        kill(m_Id, signal);
}

bool Process::HasExited() {
    int status = 0;
    // While the program runs, waitpid returns 0 here and nothing is stored. An end by SIGKILL,
    // signal 9, gives 137.
    if (!m_Status && waitpid(m_Id, &status, WNOHANG) == m_Id)
        m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_Status.has_value();
}

} // namespace Testing
