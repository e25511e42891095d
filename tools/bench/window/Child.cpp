#include "Child.h"

#include <csignal>

namespace Bench {

Child::Child(const std::string& command)
    : m_Output(popen(("echo $$; exec setpriv --pdeathsig TERM " + command).c_str(), "r")) {
    if (const std::optional<std::string> id = ReadLine())
        m_Id = std::stoi(*id);
}

Child::~Child() {
    if (m_Id > 0)
        kill(m_Id, SIGTERM);
    while (ReadLine()) {
    } // Closing the pipe first could end it in the middle of a write.
    if (m_Output)
        pclose(m_Output);
}

std::optional<std::string> Child::ReadLine() {
    std::string line;
    for (int character = 0; m_Output && (character = std::fgetc(m_Output)) != EOF;) {
        if (character == '\n')
            return line;
        line += static_cast<char>(character);
    }
    return std::nullopt;
}

} // namespace Bench
