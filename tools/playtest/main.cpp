/*
 * Answers commands from standard input, one line of JSON for each, until the input ends. A failed
 * command does not stop it; bad options exit with 2, and a game that cannot be opened with 1.
 */
#include "app/Game.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/Options.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace Playtest;

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const Engine::Result<Options> options = Options::Parse(arguments);
    if (!options) {
        std::cerr << options.Error() << "\nusage: " << Options::kUsage << '\n';
        return 2;
    }

    Driver driver(DescribeGame(), options->dataFolder);
    // Done before Open, so that the application is created on a platform already set up.
    options->ApplyTo(driver.GetPlatform());
    if (const Engine::Status opened = driver.Open(); !opened) {
        std::cerr << opened.Error() << '\n';
        return 1;
    }

    // Flushed each time, so that a program on the other end can read the answer before it sends
    // its next command.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << RunCommand(driver, line) << '\n' << std::flush;
    return 0;
}
