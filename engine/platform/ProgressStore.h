#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/platform/ProgressDatabase.h"
#include "engine/platform/StoredValue.h"

namespace engine {

// What the game remembers between runs: booleans, 32-bit integers and texts by key, in the file
// "progress.db" of the data folder.
//
// Reads come from memory, loaded when the store opens. Writes change memory at once and are
// committed together, in one transaction, at the next flush() or at the end of the frame,
// whichever comes first; a frame with no change commits nothing. A crash therefore loses at
// most the current frame's writes and never what was committed. When a commit fails (disk full,
// I/O error) the values stay in memory and are tried again at the next commit. When no file
// can be used at all the store still works, in memory only, for the rest of the session.
//
// A value keeps the type it was last written with. Reading it as another type converts between
// the two number types only: a boolean reads as integer 1 or 0, an integer reads as boolean true
// when it is non-zero. Reading a text as a number, or a number as a text, gives the default.
class ProgressStore {
public:
    static constexpr const char* kFileName = "progress.db";

    // The game's store, opened on first use in the data folder (FileUtils' writable path).
    static ProgressStore* getInstance();
    // Moves the game's store to `dir` ("" restores the default folder); an open store is
    // flushed and closed first, the next getInstance() opens the new one.
    static void setDataDirectory(const std::string& dir);
    // Flushes and closes the game's store (at shutdown).
    static void destroyInstance();
    // From now until the next setDataDirectory() the game's store opens no file and keeps its
    // values in memory: for a run whose data folder cannot be used, which has said so already.
    static void keepInMemoryOnly();

    // A store that is not open keeps its values in memory only.
    ProgressStore() = default;
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // Closes any open file, then opens `dir/progress.db` (the folder must exist) and loads
    // every saved value. False, with a log line, when no file can be used: the store then runs
    // in memory only.
    bool open(const std::string& dir);
    // Commits what is pending, closes the file and forgets every value.
    void close();
    // False when the store runs in memory only.
    bool isOpen() const { return m_database != nullptr; }

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int32_t getIntegerForKey(const std::string& key, int32_t defaultValue = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {}) const;
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int32_t value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Commits every pending write now. True when nothing is left pending.
    bool flush();

    bool hasPendingWrites() const { return !m_dirty.empty(); }
    // Transactions committed since the store opened.
    uint64_t commitCount() const { return m_commits; }

private:
    const StoredValue* find(const std::string& key) const;
    void set(const std::string& key, StoredValue value);
    bool commit();

    ProgressDatabase::Values m_values;
    std::unordered_set<std::string> m_dirty;
    std::unique_ptr<ProgressDatabase> m_database;
    int m_frameEndCallback = 0;
    uint64_t m_commits = 0;
    int m_failedCommits = 0;
};

}  // namespace engine
