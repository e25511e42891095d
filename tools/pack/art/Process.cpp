/*
 * Runs a child program with temporary files as its standard streams and waits for it to end.
 * RunProgram fills and rewinds the input, Spawn starts the child, and the output or the complaints
 * are read back only after it has exited.
 */
#include "pack/art/Process.h"

#include "engine/base/CHandles.h"
#include "engine/base/Format.h"

#include <fmt/core.h>

#include <array>
#include <system_error>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Pack {

namespace {

/// Standard input, output and error. Unlike pipes, files cannot fill up and stall either side.
using Streams = std::array<Engine::Owned<std::FILE>, 3>;

// The child shares the file's offset and moves it by writing, hence the seek back to the start. A
// failed ftell gives -1, which counts as empty, and the last resize drops whatever fread did not
// deliver.
std::string ReadBack(std::FILE* stream) {
    std::fseek(stream, 0, SEEK_END);
    std::string bytes(std::max(std::ftell(stream), 0L), '\0');
    std::fseek(stream, 0, SEEK_SET);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), stream));
    return bytes;
}

// The command is not const because the argument list needs char pointers. They point into its
// strings, and a null pointer ends the list.
Engine::Result<pid_t> Spawn(std::vector<std::string>& command, const Streams& streams) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int number : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_adddup2(&actions, fileno(streams.at(number).get()), number);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number instead of setting errno.
    if (error != 0)
        return Engine::Failure{fmt::format("cannot run {}: {}", command[0], std::generic_category().message(error))};
    return child;
}

} // namespace

Engine::Result<std::string> RunProgram(std::vector<std::string> command, std::string_view input) {
    Streams streams;
    for (auto& stream : streams)
        stream.reset(std::tmpfile());
    const auto& [in, out, complaints] = streams;
    // fwrite gives 0 for a size of 0, so empty input has to skip it. The flush must come before
    // the child starts, or it would miss buffered bytes, and lseek rewinds the descriptor that the
    // child inherits.
    if (!in || !out || !complaints || (!input.empty() && std::fwrite(input.data(), input.size(), 1, in.get()) != 1) ||
        std::fflush(in.get()) != 0 || lseek(fileno(in.get()), 0, SEEK_SET) != 0)
        return Engine::Failure{"cannot write a temporary file"};

    const Engine::Result<pid_t> child = Spawn(command, streams);
    if (!child)
        return Engine::Failure{child.Error()};
    // The status is 0 only after a normal exit with code 0, so death by a signal is a failure as
    // well.
    if (int status = 0; waitpid(*child, &status, 0) != *child || status != 0)
        return Engine::Failure{fmt::format("{} failed: {}", command[0], Engine::Trim(ReadBack(complaints.get())))};
    return ReadBack(out.get());
}

} // namespace Pack
