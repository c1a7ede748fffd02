#pragma once

#include <optional>
#include <string>

#include "engine/data/Value.h"

namespace engine {

// Where the game's files live. Resource names are always relative to one root folder; a name
// that tries to leave it is refused, so data read from files or scripts can never reach other
// places on the disk. The writable data folder holds what the game saves.
class FileUtils {
public:
    static FileUtils* getInstance();

    // The folder resource names are relative to, always ending in '/'. Default: "Resources/"
    // beside the running binary.
    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return m_resourceRoot; }

    // The root joined with `name`; "" (and one log line) when the name is empty, absolute,
    // has a ".." segment or a NUL byte.
    std::string fullPath(const std::string& name) const;
    // True when `name` is an acceptable name of a regular file under the root.
    bool isFileExist(const std::string& name) const;
    // The whole file as bytes; nothing and one log line when it is refused, missing or
    // unreadable, so callers can tell a missing file from an empty one.
    std::optional<std::string> readFile(const std::string& name) const;
    // readFile, with "" for a file that could not be read.
    std::string getFileData(const std::string& name) const;
    // Like getFileData, for text: a leading UTF-8 byte-order mark is dropped.
    std::string getStringFromFile(const std::string& name) const;
    // A property-list file's root dict or array; empty and one log line when the file is
    // refused, missing, malformed or of the other kind.
    ValueMap getValueMapFromFile(const std::string& name) const;
    ValueVector getValueVectorFromFile(const std::string& name) const;

    // The folder the game writes to, ending in '/'. An empty `dir` restores the default:
    // $XDG_DATA_HOME/pelorin/, else ~/.local/share/pelorin/.
    void setWritablePath(const std::string& dir);
    // Creates the folder (mode 0700) when it is missing; "" and one log line when that fails.
    std::string getWritablePath() const;
    // The same without the log line: "" with why not in `reason`.
    std::string makeWritablePath(std::string& reason) const;

private:
    FileUtils();

    std::string m_resourceRoot;
    std::string m_writablePath;
};

}  // namespace engine
