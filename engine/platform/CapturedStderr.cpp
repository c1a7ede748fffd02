#include "engine/platform/CapturedStderr.h"

#include <unistd.h>

#include <cstdio>

namespace engine {

namespace {

std::vector<std::string> readLines(int fd) {
    std::vector<std::string> lines;
    std::string line;
    char buffer[4096];
    if (::lseek(fd, 0, SEEK_SET) != 0) return lines;
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] != '\n') {
                line += buffer[i];
                continue;
            }
            if (!line.empty() && lines.size() < CapturedStderr::kMaxLines) lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty() && lines.size() < CapturedStderr::kMaxLines) lines.push_back(line);
    return lines;
}

// An unnamed file in the temporary folder, gone when closed.
int scratchFile() {
    FILE* file = std::tmpfile();
    if (!file) return -1;
    const int fd = ::dup(::fileno(file));
    std::fclose(file);
    return fd;
}

}  // namespace

CapturedStderr::CapturedStderr() {
#ifdef __EMSCRIPTEN__
    // The browser's C library shares one stream between a descriptor and its duplicates, so
    // putting standard error back closes it (and a file opened after it) for good; and there
    // is no sound library there that prints on its own. Nothing is held.
    return;
#endif
    m_file = scratchFile();
    if (m_file < 0) return;
    std::fflush(stderr);
    m_saved = ::dup(STDERR_FILENO);
    if (m_saved < 0 || ::dup2(m_file, STDERR_FILENO) < 0) {
        if (m_saved >= 0) ::close(m_saved);
        ::close(m_file);
        m_saved = m_file = -1;
    }
}

CapturedStderr::~CapturedStderr() {
    finish();
}

std::vector<std::string> CapturedStderr::finish() {
    if (m_saved < 0) return {};
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    m_saved = -1;
    std::vector<std::string> lines = readLines(m_file);
    ::close(m_file);
    m_file = -1;
    return lines;
}

}  // namespace engine
