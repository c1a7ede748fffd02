#include "engine/platform/ProgressDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/PrintableText.h"
#include "engine/data/QuotedText.h"

namespace engine {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS progress ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY) STRICT, WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO progress (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kCountTables =
    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'progress'";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM progress";

// SQLite gives its -wal and -shm files the main file's mode, so a main file made owner-only
// before SQLite first sees it keeps all three private from the first byte.
bool createOwnerOnly(const std::string& path, std::string& reason) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = std::string("cannot create the file: ") + std::strerror(errno);
        return false;
    }
    ::close(fd);
    return true;
}

// Whether an error says the file itself is bad, or only that it cannot be used right now
// (another process holds it, no memory, no write permission) and must be left as it is.
bool isFileProblem(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_INTERRUPT:
            return false;
        default:
            return true;
    }
}

// Why `file` (named `which` to the player) may not be used, for the log, on one line.
std::string refusalOf(const std::string& file, const std::string& which, int error) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    char text[512];
    std::snprintf(text, sizeof text,
                  "the game may not read or write %s: %s, mode %04o, owner uid %u; give uid %u "
                  "read and write permission on it",
                  which.c_str(), std::strerror(error), info.st_mode & 07777,
                  static_cast<unsigned>(info.st_uid), static_cast<unsigned>(::geteuid()));
    return text;
}

// A file the game may not read and write is not damaged: its mode or owner was set by someone
// who can set them back, so it is left exactly as it is, and so are its companions. Opening it
// anyway would not be safe either: SQLite opens a file it can only read read-only and leaves
// -wal and -shm files of that same read-only mode beside it, which go on refusing every save
// after the player has given the permission back. "" when the file and the companions there
// are may be read and written and none is a symbolic link, else why not, on one line.
std::string refusal(const std::string& path) {
    // SQLite makes the -wal and -shm files beside the store each time it opens it, so a folder
    // the game may not write refuses it as surely as the file itself.
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM)) {
        const int error = errno;
        return refusalOf(folder, "its folder " + folder, error);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string file = path + suffix;
        const std::string which =
            *suffix ? "its companion " + path.substr(slash + 1) + suffix : "it";
        // A link is no damaged file of ours, and writing through it would write wherever it
        // points: it is left where it is, for the player who made it.
        struct stat info {};
        if (::lstat(file.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
            return which +
                   " is a symbolic link; the game saves only into a file of its own, "
                   "so it leaves the link as it is";
        }
        // The effective ids are the ones the game opens files with.
        if (::faccessat(AT_FDCWD, file.c_str(), R_OK | W_OK, AT_EACCESS) == 0) continue;
        // Missing, or a fault of another kind, which the opening itself judges.
        if (errno != EACCES && errno != EPERM) continue;
        return refusalOf(file, which, errno);
    }
    return {};
}

std::string columnString(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (!text) return {};
    return {reinterpret_cast<const char*>(text),
            static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

bool pathExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// A file left by an older build may be looser; the companions follow the main file's mode. Only
// what others may do is taken away: a player who made the file stricter keeps it so.
void makeOwnerOnly(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::string file = path + suffix;
        struct stat info {};
        if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            (info.st_mode & 077) != 0) {
            ::chmod(file.c_str(), info.st_mode & 0700);
        }
    }
}

// SQLite's words and a damaged file's contents may hold line breaks: one line, of sane length.
std::string oneLine(std::string_view text) {
    constexpr size_t kLongest = 200;
    return printableForLog(text, kLongest);
}

const char* kindName(sqlite3_int64 kind) {
    switch (kind) {
        case static_cast<int>(StoredKind::Bool):
            return "boolean";
        case static_cast<int>(StoredKind::Integer):
            return "integer";
        case static_cast<int>(StoredKind::Text):
            return "text";
        default:
            return "unknown";
    }
}

// The stored value of a row that does not fit its kind, as a log line shows it.
std::string describeColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return "the number " + std::to_string(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: {
            char text[32];
            std::snprintf(text, sizeof text, "%g", sqlite3_column_double(statement, column));
            return std::string("the number ") + text;
        }
        case SQLITE_TEXT:
            return "the text " + quotedForLog(columnString(statement, column));
        case SQLITE_BLOB:
            return std::to_string(sqlite3_column_bytes(statement, column)) + " bytes of data";
        default:
            return "nothing";
    }
}

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// rename() that refuses to replace an existing target.
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot promise it; check first (single game thread, our own folder).
    if (pathExists(to)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// An empty owner-only file beside `path` named "<path><tag><UTC time>", "-2", "-3"... when the
// name is taken; "" when none could be made.
std::string createBeside(const std::string& path, const std::string& tag, std::string& reason) {
    const std::string stamped = path + tag + utcStamp();
    std::string target = stamped;
    for (int n = 2; !createOwnerOnly(target, reason); ++n) {
        if (errno != EEXIST || n > 1000) return {};
        target = stamped + "-" + std::to_string(n);
    }
    return target;
}

// Moves a damaged file (and its log) out of the way, keeping it for whoever wants to look at
// it. Returns the new name, or "" when it could not be moved.
std::string setAside(const std::string& path) {
    const std::string stamped = path + ".damaged-" + utcStamp();
    std::string target = stamped;
    for (int n = 2; !renameWithoutReplacing(path, target); ++n) {
        if (errno != EEXIST || n > 1000) {
            ENGINE_LOG_ERROR("progress store: cannot move the damaged %s aside: %s", path.c_str(),
                             std::strerror(errno));
            return {};
        }
        target = stamped + "-" + std::to_string(n);
    }
    // A stale log would be replayed into the fresh file; it belongs to the damaged one.
    if (pathExists(path + "-wal") && !renameWithoutReplacing(path + "-wal", target + "-wal")) {
        ENGINE_LOG_ERROR("progress store: cannot move %s-wal aside: %s", path.c_str(),
                         std::strerror(errno));
        return {};
    }
    // The shared-memory index holds no data and is rebuilt from the log.
    ::unlink((path + "-shm").c_str());
    return target;
}

}  // namespace

struct ProgressDatabase::Attempt {
    std::unique_ptr<ProgressDatabase> database;
    Outcome outcome;
    std::string reason;
};

std::unique_ptr<ProgressDatabase> ProgressDatabase::open(const std::string& path, Values& values) {
    for (int tries = 0; tries < 2; ++tries) {
        values.clear();
        Attempt attempt = tryOpen(path, values);
        if (attempt.outcome == Outcome::Ready) return std::move(attempt.database);
        if (attempt.outcome == Outcome::Unavailable) {
            ENGINE_LOG_ERROR("progress store: cannot use %s (%s); progress will not be saved",
                             path.c_str(), oneLine(attempt.reason).c_str());
            break;
        }
        attempt.database.reset();  // close before moving the file
        std::string moved = setAside(path);
        if (moved.empty()) break;
        ENGINE_LOG_ERROR("progress store: %s is damaged (%s); kept as %s, starting afresh",
                         path.c_str(), oneLine(attempt.reason).c_str(), moved.c_str());
    }
    values.clear();
    return nullptr;
}

ProgressDatabase::Attempt ProgressDatabase::tryOpen(const std::string& path, Values& values) {
    const bool existed = pathExists(path);
    std::string reason;
    if (!existed && !createOwnerOnly(path, reason)) return {nullptr, Outcome::Unavailable, reason};
    if (existed) reason = refusal(path);
    if (!reason.empty()) return {nullptr, Outcome::Unavailable, reason};
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &raw,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_EXRESCODE,
                               nullptr);
    if (code != SQLITE_OK) {
        reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        sqlite3_close(raw);
        return {nullptr, existed ? outcomeOf(code) : Outcome::Unavailable, reason};
    }
    std::unique_ptr<ProgressDatabase> database(new ProgressDatabase(raw, path));
    Outcome outcome = database->setUp(values, reason);
    // A file made just now that fails is no damaged file of the player's: nothing to set aside.
    if (outcome == Outcome::Damaged && !existed) outcome = Outcome::Unavailable;
    if (outcome == Outcome::Damaged) database->keepFileAsItIs();
    if (outcome != Outcome::Ready) return {std::move(database), outcome, reason};
    makeOwnerOnly(path);
    return {std::move(database), Outcome::Ready, {}};
}

void ProgressDatabase::keepFileAsItIs() {
    // Closing normally would fold the log into the damaged file before it is moved aside.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

ProgressDatabase::ProgressDatabase(sqlite3* db, std::string path)
    : m_db(db), m_path(std::move(path)) {}

ProgressDatabase::~ProgressDatabase() {
    for (sqlite3_stmt* statement : {m_begin, m_upsert, m_commit, m_rollback}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(m_db);
}

int ProgressDatabase::run(const char* sql, std::string* answer, std::string& reason) {
    // Each statement here answers with at most a row; the first column of the first row is kept.
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    if (code == SQLITE_ROW && answer) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        *answer = text ? reinterpret_cast<const char*>(text) : "";
    }
    if (code == SQLITE_ROW || code == SQLITE_DONE) code = SQLITE_OK;
    if (code != SQLITE_OK) reason = sqlite3_errmsg(m_db);
    sqlite3_finalize(statement);
    return code;
}

ProgressDatabase::Outcome ProgressDatabase::outcomeOf(int code) {
    if (code == SQLITE_OK) return Outcome::Ready;
    return isFileProblem(code) ? Outcome::Damaged : Outcome::Unavailable;
}

// Everything that only reads comes first, so a file that is damaged or not ours is judged, and
// set aside, exactly as it was found.
ProgressDatabase::Outcome ProgressDatabase::setUp(Values& values, std::string& reason) {
    std::string answer;
    int code = run("PRAGMA quick_check", &answer, reason);
    if (code == SQLITE_OK && answer != "ok") {
        reason = "quick_check: " + answer;
        return Outcome::Damaged;
    }
    std::string tables;
    if (code == SQLITE_OK) code = run(kCountTables, &tables, reason);
    if (code != SQLITE_OK) return outcomeOf(code);
    const bool hasTable = tables != "0";
    if (!hasTable) {
        // A file of ours gets its table on first use; one with pages but no table is not empty
        // of its own accord.
        std::string pages;
        if (run("PRAGMA page_count", &pages, reason) == SQLITE_OK && pages != "0") {
            ENGINE_LOG_WARN("progress store: %s has no progress table; starting with nothing saved",
                            m_path.c_str());
        }
    }
    Outcome outcome = hasTable ? prepareStatements(reason) : Outcome::Ready;
    if (outcome == Outcome::Ready && hasTable) outcome = load(values, reason);
    if (outcome != Outcome::Ready) return outcome;

    code = run("PRAGMA journal_mode=WAL", &answer, reason);
    if (code == SQLITE_OK && answer != "wal") {
        ENGINE_LOG_WARN("progress store: no write-ahead log here (journal mode %s)",
                        answer.c_str());
    }
    if (code == SQLITE_OK) code = run("PRAGMA synchronous=FULL", nullptr, reason);
    if (code == SQLITE_OK && !hasTable) code = run(kCreateTable, nullptr, reason);
    outcome = outcomeOf(code);
    if (outcome == Outcome::Ready && !hasTable) outcome = prepareStatements(reason);
    return outcome;
}

ProgressDatabase::Outcome ProgressDatabase::prepareStatements(std::string& reason) {
    struct Entry {
        sqlite3_stmt** statement;
        const char* sql;
    } entries[] = {
        {&m_begin, "BEGIN IMMEDIATE"},
        {&m_upsert, kUpsert},
        {&m_commit, "COMMIT"},
        {&m_rollback, "ROLLBACK"},
    };
    for (const Entry& entry : entries) {
        int code = sqlite3_prepare_v3(m_db, entry.sql, -1, SQLITE_PREPARE_PERSISTENT,
                                      entry.statement, nullptr);
        if (code != SQLITE_OK) {
            // A table of the same name but another shape: not a file of ours.
            reason = sqlite3_errmsg(m_db);
            return outcomeOf(code);
        }
    }
    return Outcome::Ready;
}

ProgressDatabase::Outcome ProgressDatabase::load(Values& values, std::string& reason) {
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(m_db, kSelectAll, -1, &select, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(select)) == SQLITE_ROW) {
        code = SQLITE_OK;
        std::string key = columnString(select, 0);
        sqlite3_int64 kind = sqlite3_column_int64(select, 1);
        int type = sqlite3_column_type(select, 2);
        sqlite3_int64 number = sqlite3_column_int64(select, 2);
        bool isInteger = type == SQLITE_INTEGER;
        if (kind == static_cast<int>(StoredKind::Bool) && isInteger &&
            (number == 0 || number == 1)) {
            values[key] = number == 1;
        } else if (kind == static_cast<int>(StoredKind::Integer) && isInteger &&
                   number >= std::numeric_limits<int32_t>::min() &&
                   number <= std::numeric_limits<int32_t>::max()) {
            values[key] = static_cast<int32_t>(number);
        } else if (kind == static_cast<int>(StoredKind::Text) && type == SQLITE_TEXT) {
            values[key] = columnString(select, 2);
        } else {
            ENGINE_LOG_WARN(
                "progress store: ignoring %s: %s does not fit its kind %lld (%s); the file is "
                "copied aside before the key is saved again",
                quotedForLog(key).c_str(), describeColumn(select, 2).c_str(),
                static_cast<long long>(kind), kindName(kind));
            m_unfitKeys.insert(std::move(key));
        }
    }
    if (code != SQLITE_DONE) reason = sqlite3_errmsg(m_db);
    sqlite3_finalize(select);
    return outcomeOf(code == SQLITE_DONE ? SQLITE_OK : code);
}

bool ProgressDatabase::commit(const std::vector<Change>& changes) {
    if (!keepCopyBeforeReplacing(changes)) return false;
    bool ok = step(m_begin);
    for (size_t i = 0; ok && i < changes.size(); ++i) ok = bindChange(changes[i]) && step(m_upsert);
    if (ok) ok = step(m_commit);
    // Some errors end the transaction by themselves; others leave it open for us to undo.
    if (!ok && !sqlite3_get_autocommit(m_db)) {
        sqlite3_step(m_rollback);
        sqlite3_reset(m_rollback);
    }
    return ok;
}

// A row that did not fit its kind was read as missing; the game's first write to that key would
// replace the only record of it, so the whole file is copied aside first, once.
bool ProgressDatabase::keepCopyBeforeReplacing(const std::vector<Change>& changes) {
    if (m_keptCopy || m_unfitKeys.empty()) return true;
    const std::string* replaced = nullptr;
    for (const Change& change : changes)
        if (m_unfitKeys.count(*change.key)) replaced = change.key;
    if (!replaced) return true;

    std::string reason;
    const std::string copy = createBeside(m_path, ".kept-", reason);
    if (!copy.empty()) reason = copyInto(copy);
    if (!reason.empty()) {
        if (!copy.empty()) ::unlink(copy.c_str());
        m_lastError = "cannot copy the file aside before replacing " + quotedForLog(*replaced) +
                      ": " + oneLine(reason);
        return false;
    }
    m_keptCopy = true;
    ENGINE_LOG_WARN("progress store: kept a copy of %s as %s before replacing %s", m_path.c_str(),
                    copy.c_str(), quotedForLog(*replaced).c_str());
    return true;
}

std::string ProgressDatabase::copyInto(const std::string& emptyFile) {
    // VACUUM INTO writes a consistent copy, the log folded in, into an empty file it is given.
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(m_db, "VACUUM INTO ?1", -1, &statement, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_bind_text(statement, 1, emptyFile.c_str(), -1, SQLITE_TRANSIENT);
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    std::string reason = code == SQLITE_DONE ? "" : sqlite3_errmsg(m_db);
    sqlite3_finalize(statement);
    return reason;
}

bool ProgressDatabase::bindChange(const Change& change) {
    const std::string& key = *change.key;
    const StoredValue& value = *change.value;
    int code =
        sqlite3_bind_text(m_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (code == SQLITE_OK) code = sqlite3_bind_int(m_upsert, 2, static_cast<int>(kindOf(value)));
    if (code == SQLITE_OK) {
        if (const std::string* text = std::get_if<std::string>(&value)) {
            code = sqlite3_bind_text(m_upsert, 3, text->data(), static_cast<int>(text->size()),
                                     SQLITE_STATIC);
        } else if (const bool* flag = std::get_if<bool>(&value)) {
            code = sqlite3_bind_int(m_upsert, 3, *flag ? 1 : 0);
        } else {
            code = sqlite3_bind_int(m_upsert, 3, std::get<int32_t>(value));
        }
    }
    if (code != SQLITE_OK) m_lastError = oneLine(sqlite3_errmsg(m_db));
    return code == SQLITE_OK;
}

bool ProgressDatabase::step(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    bool ok = code == SQLITE_DONE || code == SQLITE_ROW;
    if (!ok) m_lastError = oneLine(sqlite3_errmsg(m_db));
    sqlite3_reset(statement);
    return ok;
}

}  // namespace engine
