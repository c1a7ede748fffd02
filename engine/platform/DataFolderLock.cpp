#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::DataFolderLock(const std::string& dir) {
    struct stat info {};
    if (::stat(dir.c_str(), &info) != 0) {
        m_reason = std::strerror(errno);
        return;
    }
    if (!S_ISDIR(info.st_mode)) {
        m_reason = "it is not a folder";
        return;
    }
    // The store makes its log files beside itself, so a folder the game may not write is of no
    // use even when the files in it may be written.
    if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        m_reason = std::string("the game may not write in it: ") + std::strerror(errno);
        return;
    }
    const std::string path = (dir.empty() || dir.back() != '/' ? dir + '/' : dir) + kFileName;
    // Close-on-exec: a browser started to open a link must not go on holding the folder.
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        m_reason = "cannot open " + path + ": " + std::strerror(errno);
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_outcome = Outcome::Held;
        return;
    }
    const int error = errno;
    ::close(m_fd);
    m_fd = -1;
    if (error == EWOULDBLOCK) {
        m_outcome = Outcome::Busy;
        m_reason = "it is in use by another running Pelorin";
    } else {
        m_reason = "cannot lock " + path + ": " + std::strerror(error);
    }
}

DataFolderLock::~DataFolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace engine
