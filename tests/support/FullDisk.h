#pragma once

#include <csignal>
#include <sys/resource.h>

namespace Testing {

/// While it lives, this process can write nothing beyond that many bytes into any file.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        const rlimit small{bytes, m_Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    void (*m_Handler)(int);
    rlimit m_Limit{};
};

} // namespace Testing
