/*
 * Turns resource names into paths under one root folder, reads files there, and finds or creates
 * the folder for saved data. Reads and existence checks pass through fullPath, which refuses a bad
 * name before the disk is touched; the text and property-list getters build on readFile, which
 * logs its own failures. The writable side is separate: setWritablePath only stores a folder, and
 * nothing is created until getWritablePath or makeWritablePath is called.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/data/PropertyList.h"
#include "engine/data/QuotedText.h"

namespace engine {

namespace {

std::string withTrailingSlash(std::string dir) {
    // Empty stays empty rather than becoming "/": makeWritablePath reads an empty m_writablePath
    // as a request for the default folder.
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

// Why `name` may not be used as a resource name, or nullptr when it is fine.
const char* refusalReason(std::string_view name) {
    if (name.empty()) return "empty name";
    // The system calls get c_str(), which would end at the NUL and so name a different file from
    // the one checked here.
    if (name.find('\0') != std::string_view::npos) return "NUL byte in name";
    if (name.front() == '/') return "absolute name";
    size_t start = 0;
    // Compares whole segments, so "a..b" passes. For "a/.." it sees "a" at 0, then ".." at 2 and
    // refuses.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return "'..' in name";
        start = end + 1;
    }
    return nullptr;
}

std::string defaultResourceRoot() {
    std::vector<char> buffer(4096);
    // readlink adds no terminator, so the string below is built from the returned length.
    ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) {
        ENGINE_LOG_WARN("FileUtils: cannot find the running binary (%s); using ./Resources/",
                        std::strerror(errno));
        return "Resources/";
    }
    std::string exe(buffer.data(), static_cast<size_t>(n));
    // Keeps the slash: "/opt/game/bin" gives "/opt/game/Resources/".
    return exe.substr(0, exe.rfind('/') + 1) + "Resources/";
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

std::string defaultWritablePath() {
    // Relative XDG values are to be ignored, so only an absolute one counts.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        return withTrailingSlash(xdg) + "pelorin/";
    }
    std::string home = homeFolder();
    if (home.empty()) return {};
    return withTrailingSlash(home) + ".local/share/pelorin/";
}

// mkdir -p, each missing level owner-only.
bool makeFolders(const std::string& dir) {
    // The search starts at 1 to skip the root's slash. A level is made only where a slash ends it:
    // "/a/b/" makes "/a", then "/a/b". The last folder is therefore created only if `dir` ends in
    // '/', as both of makeWritablePath's sources ensure.
    for (size_t slash = dir.find('/', 1); slash != std::string::npos;
         slash = dir.find('/', slash + 1)) {
        std::string level = dir.substr(0, slash);
        if (::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat info {};
    if (::stat(dir.c_str(), &info) != 0) return false;
    // stat succeeded and left no error of its own, yet makeWritablePath puts errno into its
    // reason.
    if (!S_ISDIR(info.st_mode)) errno = ENOTDIR;
    return S_ISDIR(info.st_mode);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() : m_resourceRoot(defaultResourceRoot()) {}

void FileUtils::setResourceRoot(const std::string& dir) {
    m_resourceRoot = dir.empty() ? defaultResourceRoot() : withTrailingSlash(dir);
}

std::string FileUtils::fullPath(const std::string& name) const {
    if (const char* reason = refusalReason(name)) {
        ENGINE_LOG_ERROR("FileUtils: refused resource name %s: %s", quotedForLog(name).c_str(),
                         reason);
        return {};
    }
    return m_resourceRoot + name;
}

bool FileUtils::isFileExist(const std::string& name) const {
    std::string path = fullPath(name);
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> FileUtils::readFile(const std::string& name) const {
    std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ENGINE_LOG_ERROR("FileUtils: cannot open %s: %s", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    std::string data;
    struct stat info {};
    // Checks the opened descriptor, not the path again, so the answer concerns the very file being
    // read. A folder also opens with O_RDONLY and is turned away here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ENGINE_LOG_ERROR("FileUtils: %s is not a regular file", path.c_str());
        ::close(fd);
        return std::nullopt;
    }
    // Only a size hint; the loop reads until end of file, whatever length was reported.
    data.reserve(static_cast<size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        // A read interrupted by a signal (EINTR) matches no branch below and is simply tried
        // again.
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n > 0) {
            data.append(chunk, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ENGINE_LOG_ERROR("FileUtils: cannot read %s: %s", path.c_str(), std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return data;
}

std::string FileUtils::getFileData(const std::string& name) const {
    return readFile(name).value_or(std::string());
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string text = getFileData(name);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    std::optional<std::string> xml = readFile(name);
    // A file that could not be read skips the parser, so readFile's log line is the only one.
    return xml ? PropertyList::dictionaryFromString(*xml, name) : ValueMap();
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& name) const {
    std::optional<std::string> xml = readFile(name);
    return xml ? PropertyList::arrayFromString(*xml, name) : ValueVector();
}

void FileUtils::setWritablePath(const std::string& dir) {
    m_writablePath = withTrailingSlash(dir);
}

std::string FileUtils::getWritablePath() const {
    std::string reason;
    std::string dir = makeWritablePath(reason);
    if (dir.empty()) ENGINE_LOG_ERROR("FileUtils: %s", reason.c_str());
    return dir;
}

std::string FileUtils::makeWritablePath(std::string& reason) const {
    // The default is worked out afresh on each call, so it follows the current environment.
    std::string dir = m_writablePath.empty() ? defaultWritablePath() : m_writablePath;
    if (dir.empty()) {
        reason = "no home folder, so no place to save data";
        return {};
    }
    if (!makeFolders(dir)) {
        reason = "cannot create the data folder " + dir + ": " + std::strerror(errno);
        return {};
    }
    return dir;
}

}  // namespace engine
