#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/platform/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind the progress store: one owner-only file in write-ahead-log mode with
// full syncs, so a commit is either wholly on disk or not at all. Keys and values only ever
// travel as bound parameters.
class ProgressDatabase {
public:
    using Values = std::unordered_map<std::string, StoredValue>;
    struct Change {
        const std::string* key;
        const StoredValue* value;
    };

    // Opens the file at `path` (creating it when missing) and reads every saved value into
    // `values`. A file that is not a database, fails its check or cannot be opened is renamed to
    // "<path>.damaged-<UTC time>" (never over an existing name) and a fresh file begins. Null,
    // with a log line, when no file can be used at all: a busy file, a symbolic link, or one the
    // game may not read and write (by its mode or owner, or those of its -wal or -shm), is left
    // exactly as it is.
    // A row whose value does not fit its kind is logged and left out of `values`; before a
    // commit first replaces such a row, the file is copied to "<path>.kept-<UTC time>".
    static std::unique_ptr<ProgressDatabase> open(const std::string& path, Values& values);
    ~ProgressDatabase();
    ProgressDatabase(const ProgressDatabase&) = delete;
    ProgressDatabase& operator=(const ProgressDatabase&) = delete;

    // Writes all changes in one transaction. False when it failed (disk full, I/O error, file
    // busy, no copy could be kept of a row about to be replaced): then none of them is written
    // and lastError() says why, on one line.
    bool commit(const std::vector<Change>& changes);
    const std::string& lastError() const { return m_lastError; }

private:
    enum class Outcome { Ready, Damaged, Unavailable };
    struct Attempt;

    ProgressDatabase(sqlite3* db, std::string path);
    static Attempt tryOpen(const std::string& path, Values& values);
    static Outcome outcomeOf(int code);
    int run(const char* sql, std::string* answer, std::string& reason);
    Outcome setUp(Values& values, std::string& reason);
    Outcome load(Values& values, std::string& reason);
    Outcome prepareStatements(std::string& reason);
    void keepFileAsItIs();
    bool keepCopyBeforeReplacing(const std::vector<Change>& changes);
    // "" when the copy was written, else SQLite's reason.
    std::string copyInto(const std::string& emptyFile);
    bool bindChange(const Change& change);
    bool step(sqlite3_stmt* statement);

    sqlite3* m_db;
    std::string m_path;
    // Keys of rows that did not fit their kind, still as they were found in the file.
    std::unordered_set<std::string> m_unfitKeys;
    bool m_keptCopy = false;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;
    std::string m_lastError;
};

}  // namespace engine
