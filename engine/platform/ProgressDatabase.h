#pragma once

#include <memory>
#include <string>
#include <unordered_map>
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
    // with a log line, when no file can be used at all (a busy or unwritable file is left alone).
    static std::unique_ptr<ProgressDatabase> open(const std::string& path, Values& values);
    ~ProgressDatabase();
    ProgressDatabase(const ProgressDatabase&) = delete;
    ProgressDatabase& operator=(const ProgressDatabase&) = delete;

    // Writes all changes in one transaction. False when it failed (disk full, I/O error, file
    // busy): then none of them is written and lastError() says why.
    bool commit(const std::vector<Change>& changes);
    const std::string& lastError() const { return m_lastError; }

private:
    enum class Outcome { Ready, Damaged, Unavailable };
    struct Attempt;

    explicit ProgressDatabase(sqlite3* db);
    static Attempt tryOpen(const std::string& path, Values& values);
    static Outcome outcomeOf(int code);
    int run(const char* sql, std::string* answer, std::string& reason);
    Outcome setUp(Values& values, std::string& reason);
    Outcome load(Values& values, std::string& reason);
    Outcome prepareStatements(std::string& reason);
    void keepFileAsItIs();
    bool bindChange(const Change& change);
    bool step(sqlite3_stmt* statement);

    sqlite3* m_db;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;
    std::string m_lastError;
};

}  // namespace engine
