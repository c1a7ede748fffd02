#pragma once

#include <string>

namespace engine {

// One running game per data folder: an advisory lock on the file "pelorin.lock" in the folder,
// held for as long as this object lives. The system lets it go when the process ends, however
// it ends, so a killed game never leaves its folder locked; the empty file itself stays.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "pelorin.lock";

    enum class Outcome {
        Held,      // this game has the folder
        Busy,      // another running game has it
        Unusable,  // the game may not write in the folder, or cannot lock there
    };

    // Takes the lock on the folder `dir`, which must exist, without waiting for it.
    explicit DataFolderLock(const std::string& dir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Outcome outcome() const { return m_outcome; }
    // Why the lock is not held, on one line; empty when it is.
    const std::string& reason() const { return m_reason; }

private:
    int m_fd = -1;
    Outcome m_outcome = Outcome::Unusable;
    std::string m_reason;
};

}  // namespace engine
