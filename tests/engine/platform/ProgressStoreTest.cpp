/*
 * Checks a SQLite-backed store of game progress from two sides: through its own getters and
 * setters, and through the files it leaves on disk, read by plain SQL, stat and byte comparison.
 * Most tests write with one store, end it by scope or close(), and then look with a second store,
 * so the answer has to come from the file. The fixture gives each test a temporary folder and a
 * reset Director, whose hand-driven steps stand for frame ends, where an open store commits.
 * Harder conditions build on that base: damaged files, injected write errors, refused permissions
 * tried in a forked child, and a separate writer process killed again and again.
 */
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/ProgressStore.h"
#include "helpers/InstrumentedVfs.h"
#include "helpers/LogCapture.h"
#include "helpers/ProgressBatch.h"

using namespace engine;
namespace fs = std::filesystem;

// POSIX leaves it to the program to declare this variable; Child passes it to posix_spawn so that
// the writer inherits the tests' environment.
extern char** environ;

namespace {

// Stream buffer iterators copy every byte, white space included. A file that cannot be opened
// gives an empty string, the same as an empty file, so a caller that depends on the content has to
// check for that itself.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed by the end of the statement and the bytes
// are in the file on return. An existing file is emptied but keeps its mode; a missing one is
// created, even for empty `bytes`.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The first column of the first row of `sql`, read straight from the file, not through the store.
// Runs SQL on the store's file as another program would: SQLITE_OK, or the code of the open or
// of the statement that failed.
int execOnFile(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // Plain sqlite3_open creates a missing file, which foreignTable() relies on. It can hand back
    // a handle even when it fails, so the close below runs in either case; closing null does
    // nothing.
    int code = sqlite3_open(path.c_str(), &db);
    if (code == SQLITE_OK) code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return code;
}

std::string queryFile(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    std::string answer = "<cannot open>";
    // Without SQLITE_OPEN_CREATE a missing file is reported as "<cannot open>" instead of turning
    // into a new, empty database that would then confuse the test.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // The answers in angle brackets stand for outcomes other than a value, so that a failed
        // comparison prints the reason: no row, an SQL error with its message, or a NULL column.
        answer = "<no row>";
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            answer = std::string("<error: ") + sqlite3_errmsg(db) + ">";
        } else if (sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement and is gone after sqlite3_finalize, so it is
            // copied into `answer` first. Numbers arrive as text too: a stored 3 is compared as
            // "3".
            const unsigned char* text = sqlite3_column_text(statement, 0);
            answer = text ? reinterpret_cast<const char*>(text) : "<null>";
        }
        // Finalizing has to come before closing, because sqlite3_close refuses to close a
        // connection that still has a statement. When preparing failed the statement is null, and
        // finalizing that does nothing.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return answer;
}

// Gives the permission bits only, and 0 when the file cannot be examined. A missing file therefore
// fails a comparison with 0600 instead of passing unnoticed.
mode_t modeOf(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

void store(ProgressStore& progress, const std::string& key, const StoredValue& value) {
    // Chooses the setter by the exact type the variant holds, so a bool cannot slip into the
    // integer setter by conversion. A type without a branch here would be dropped silently.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) progress.setBoolForKey(key, v);
            if constexpr (std::is_same_v<T, int32_t>) progress.setIntegerForKey(key, v);
            if constexpr (std::is_same_v<T, std::string>) progress.setStringForKey(key, v);
        },
        value);
}

// Reads `key` as the type of `defaultValue`.
StoredValue read(const ProgressStore& progress, const std::string& key,
                 const StoredValue& defaultValue) {
    // The default both picks the getter and is passed to it. The answer goes back into a variant,
    // so comparing it checks type as well as value: int 1 is not equal to bool true.
    return std::visit(
        [&](const auto& d) -> StoredValue {
            using T = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<T, bool>) return progress.getBoolForKey(key, d);
            if constexpr (std::is_same_v<T, int32_t>) return progress.getIntegerForKey(key, d);
            if constexpr (std::is_same_v<T, std::string>) return progress.getStringForKey(key, d);
        },
        defaultValue);
}

// Names the type next to the value for failure messages, because the number 1, the flag true and
// the text "1" are different cases here: they print as int 1, bool true and text "1".
std::string describe(const StoredValue& value) {
    return std::visit(
        [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                return std::string(v ? "bool true" : "bool false");
            if constexpr (std::is_same_v<T, int32_t>) return "int " + std::to_string(v);
            if constexpr (std::is_same_v<T, std::string>) return "text \"" + v + "\"";
        },
        value);
}

class ProgressStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's with the name it chose, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/pelorin-store-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        // The Director is shared by the tests of this process, so each one starts by resetting it
        // before any store is opened.
        Director::getInstance()->reset();
    }
    // Stores declared in a test body are destroyed when the body returns, which is before this
    // runs, so their files are closed by the time the folder goes.
    void TearDown() override { fs::remove_all(m_dir); }

    std::string dir() const { return m_dir.string(); }
    fs::path file() const { return m_dir / ProgressStore::kFileName; }
    // Lists the damaged files moved out of the way. A set-aside database may bring its -wal and
    // -shm companions along; these are skipped so that one damaged store counts as one. The order
    // is whatever the directory gives.
    std::vector<fs::path> setAsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            std::string name = entry.path().filename().string();
            bool log = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.starts_with("progress.db.damaged-") && !log) found.push_back(entry.path());
        }
        return found;
    }
    // Lists the copies made before unfitting rows are overwritten. Companions are not filtered out
    // here, so a test that expects one entry also expects the copy to stand without a -wal or -shm
    // beside it.
    std::vector<fs::path> keptCopies() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(m_dir))
            if (entry.path().filename().string().starts_with("progress.db.kept-"))
                found.push_back(entry.path());
        return found;
    }
    static void endFrame() { Director::getInstance()->step(1.0f / 60); }

    fs::path m_dir;
};

TEST_F(ProgressStoreTest, EveryTypeRoundTripsThroughMemoryAndTheFile) {
    // Values at the edges: zero, both ends of int32_t, text beyond ASCII, the empty string and the
    // empty key. The binary text is given its length of 5, because building it from the pointer
    // alone would stop at the NUL after the first letter.
    const std::vector<std::pair<std::string, StoredValue>> cases = {
        {"soundOn", true},
        {"musicOn", false},
        {"coins", int32_t{0}},
        {"lowest", int32_t{INT32_MIN}},
        {"highest", int32_t{INT32_MAX}},
        {"name", std::string("año ñandú €")},
        {"empty", std::string()},
        {"binary", std::string("a\0b\nc", 5)},
        // Keys and values are data, never SQL.
        {"'; DROP TABLE progress; --", std::string("x' OR '1'='1")},
        {"", int32_t{-7}},
    };
    // Looked up with value.index(), so the order must follow the variant's alternatives: bool,
    // int32_t, string. With another order a value would be read through the wrong getter and the
    // comparison would fail.
    const StoredValue wrongDefaults[] = {false, int32_t{0}, std::string()};
    {
        ProgressStore progress;
        ASSERT_TRUE(progress.open(dir()));
        for (const auto& [key, value] : cases) store(progress, key, value);
        // Nothing has been flushed and no frame has ended yet, so this round is answered from
        // memory. The same reads on `reopened` below have to be answered from the file.
        for (const auto& [key, value] : cases) {
            EXPECT_EQ(read(progress, key, wrongDefaults[value.index()]), value) << key;
        }
        EXPECT_TRUE(progress.flush());
    }
    ProgressStore reopened;
    ASSERT_TRUE(reopened.open(dir()));
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(read(reopened, key, wrongDefaults[value.index()]), value) << key;
    }
}

TEST_F(ProgressStoreTest, MissingKeysGiveTheDefaults) {
    ProgressStore open;
    ASSERT_TRUE(open.open(dir()));
    // A store that was never opened has to give the same answers as one with an empty file behind
    // it, so callers need not ask isOpen() before reading.
    ProgressStore neverOpened;
    for (ProgressStore* progress : {&open, &neverOpened}) {
        EXPECT_TRUE(progress->getBoolForKey("missing", true));
        EXPECT_FALSE(progress->getBoolForKey("missing"));
        EXPECT_EQ(progress->getIntegerForKey("missing", 42), 42);
        EXPECT_EQ(progress->getIntegerForKey("missing"), 0);
        EXPECT_EQ(progress->getStringForKey("missing", "none"), "none");
        EXPECT_EQ(progress->getStringForKey("missing"), "");
    }
}

TEST_F(ProgressStoreTest, ReadingAsAnotherTypeConvertsNumbersOnly) {
    // In the first five rows the expected value differs from the default, so a getter that merely
    // fell back would be caught: true read with default 5 must give 1, and -1 read as a flag must
    // give true. In the last five the expected value is the default, since text is not parsed and
    // numbers and flags are not turned into text.
    struct Case {
        StoredValue written;
        StoredValue defaultValue;  // also says which getter reads it
        StoredValue expected;
    } cases[] = {
        {true, int32_t{5}, int32_t{1}},
        {false, int32_t{5}, int32_t{0}},
        {int32_t{7}, false, true},
        {int32_t{-1}, false, true},
        {int32_t{0}, true, false},
        {true, std::string("d"), std::string("d")},
        {int32_t{7}, std::string("d"), std::string("d")},
        {std::string("12"), int32_t{3}, int32_t{3}},
        {std::string("true"), false, false},
        {std::string("1"), true, true},
    };
    {
        // There is no flush and no frame end in this scope, so it is the store's destruction that
        // has to save the values for the second half.
        ProgressStore progress;
        ASSERT_TRUE(progress.open(dir()));
        for (size_t i = 0; i < std::size(cases); ++i) {
            store(progress, "key" + std::to_string(i), cases[i].written);
        }
    }
    // The type is part of what is saved, so the answers are the same after a restart.
    ProgressStore progress;
    ASSERT_TRUE(progress.open(dir()));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(read(progress, "key" + std::to_string(i), cases[i].defaultValue),
                  cases[i].expected)
            << describe(cases[i].written) << " read with default "
            << describe(cases[i].defaultValue);
    }
}

TEST_F(ProgressStoreTest, WritingAnotherTypeReplacesTheType) {
    {
        ProgressStore progress;
        ASSERT_TRUE(progress.open(dir()));
        progress.setIntegerForKey("best", 5);
        progress.setStringForKey("best", "five");
    }
    ProgressStore progress;
    ASSERT_TRUE(progress.open(dir()));
    EXPECT_EQ(progress.getStringForKey("best"), "five");
    // Text does not convert to a number, so the default comes back. A 5 here would mean that the
    // earlier integer survived beside the text.
    EXPECT_EQ(progress.getIntegerForKey("best", -1), -1);
}

TEST_F(ProgressStoreTest, FileIsOwnerOnlyStrictAndWriteAheadLogged) {
    // A looser file left from before is tightened as well.
    writeBytes(file(), "");
    fs::permissions(file(), fs::perms(0644));
    {
        ProgressStore progress;
        ASSERT_TRUE(progress.open(dir()));
        progress.setIntegerForKey("coins", 1);
        // The flush makes SQLite create the -wal and -shm companions. It deletes them when the
        // last connection closes, so their modes have to be checked while the store is still open.
        ASSERT_TRUE(progress.flush());
        for (const char* suffix : {"", "-wal", "-shm"}) {
            EXPECT_EQ(modeOf(file().string() + suffix), 0600u) << suffix;
        }
    }
    // Write-ahead logging is recorded in the database file itself, so a separate connection sees
    // the mode after the store has closed.
    EXPECT_EQ(queryFile(file(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(queryFile(file(), "SELECT strict FROM pragma_table_list WHERE name = 'progress'"),
              "1");
}

TEST_F(ProgressStoreTest, NewFileIsCreatedOwnerOnlyWhateverTheUmask) {
    // With a umask of 0 the system takes no bits away from a new file, so an owner-only mode can
    // only come from the store. The umask belongs to the whole process, hence it is put back
    // before the first ASSERT, which could leave the function early.
    mode_t saved = ::umask(0);
    ProgressStore progress;
    bool opened = progress.open(dir());
    ::umask(saved);
    ASSERT_TRUE(opened);
    progress.setIntegerForKey("coins", 1);
    ASSERT_TRUE(progress.flush());
    for (const char* suffix : {"", "-wal", "-shm"}) {
        EXPECT_EQ(modeOf(file().string() + suffix), 0600u) << suffix;
    }
}

TEST_F(ProgressStoreTest, EndOfFrameCommitsWithoutFlush) {
    ProgressStore writer;
    ASSERT_TRUE(writer.open(dir()));
    writer.setBoolForKey("tutorialSeen", true);
    writer.setIntegerForKey("coins", 120);
    writer.setStringForKey("weapon", "tomato");
    EXPECT_TRUE(writer.hasPendingWrites());
    EXPECT_EQ(writer.commitCount(), 0u);

    // Three changed keys make one commit: the count goes from 0 to 1, not to 3. Nothing else in
    // the test asks for a save up to here.
    endFrame();
    EXPECT_FALSE(writer.hasPendingWrites());
    EXPECT_EQ(writer.commitCount(), 1u);
    // Another process would see it now, while the writer is still running.
    {
        // A second connection to the same file while the first stays open; write-ahead logging
        // lets it read what the writer has committed so far.
        ProgressStore reader;
        ASSERT_TRUE(reader.open(dir()));
        EXPECT_TRUE(reader.getBoolForKey("tutorialSeen"));
        EXPECT_EQ(reader.getIntegerForKey("coins"), 120);
        EXPECT_EQ(reader.getStringForKey("weapon"), "tomato");
    }

    // Frames without a change, or only with rewrites of the same values, commit nothing.
    writer.setIntegerForKey("coins", 120);
    endFrame();
    endFrame();
    EXPECT_EQ(writer.commitCount(), 1u);
    // Two values for one key within a frame still make a single commit, so the count moves from 1
    // to 2.
    writer.setIntegerForKey("coins", 130);
    writer.setIntegerForKey("coins", 140);
    endFrame();
    EXPECT_EQ(writer.commitCount(), 2u);
}

TEST_F(ProgressStoreTest, ClosedStoreNoLongerCommitsAtFrameEnd) {
    ProgressStore progress;
    ASSERT_TRUE(progress.open(dir()));
    progress.setIntegerForKey("coins", 3);
    progress.close();
    EXPECT_FALSE(progress.isOpen());
    // Closing saves the 3 and empties the memory, so the getter falls back to its default.
    EXPECT_EQ(progress.getIntegerForKey("coins", -1), -1);
    // This value goes to memory only. The frame end that follows has no file to commit it to, so
    // it stays pending.
    progress.setIntegerForKey("coins", 4);
    endFrame();
    EXPECT_TRUE(progress.hasPendingWrites());

    ASSERT_TRUE(progress.open(dir()));
    // Opening starts from what the file holds: the 3 saved by close() is back, and the 4 set while
    // the store was closed is not carried over.
    EXPECT_EQ(progress.getIntegerForKey("coins"), 3);
}

// Makes the file at `path` unusable in one particular way.
struct Damage {
    // Also used as the last part of the generated test name, so it may hold only letters, digits
    // and underscores.
    const char* name;
    // Called while the folder exists but the store's file does not, so each function has to create
    // the file as well as spoil it.
    void (*apply)(const fs::path& path);
};

void notADatabase(const fs::path& path) {
    // Long enough to fill more than one 4096-byte page, and without the header that SQLite looks
    // for at the start of a database.
    std::string text;
    while (text.size() < 5000) text += "these are not the bytes of a database\n";
    writeBytes(path, text);
}

void scrambledPages(const fs::path& path) {
    {
        ProgressStore progress;
        progress.open(path.parent_path().string());
        // 300 rows of 100 letters are about 30000 bytes, enough to spread the table over several
        // 4096-byte pages, so that whole pages of it can be overwritten below.
        for (int i = 0; i < 300; ++i) {
            progress.setStringForKey("key" + std::to_string(i), std::string(100, 'a' + i % 26));
        }
    }
    // Read after the store's scope has ended: until the last connection closes, the rows may still
    // be in the write-ahead log and not in this file.
    std::string bytes = readBytes(path);
    ASSERT_GT(bytes.size(), 4u * 4096);
    // Overwrites bytes 4096 to 12287, the second and third pages. The first page with the header
    // and the schema stays intact, so the file still passes for a database and the damage shows
    // only once those pages are read.
    for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 37);
    writeBytes(path, bytes);
}

// A perfectly valid database whose table has the store's table name but other columns. The damage
// lies in the layout and not in the bytes.
void foreignTable(const fs::path& path) {
    execOnFile(path, "CREATE TABLE progress (level INTEGER, stars INTEGER)");
}

// GoogleTest finds this by the argument's type and prints the name for a parameter instead of its
// raw bytes, which are just pointers. It has to stay in the same namespace as Damage for that.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedProgressStoreTest : public ProgressStoreTest,
                                 public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedProgressStoreTest, IsSetAsideAndAFreshStoreBegins) {
    GetParam().apply(file());
    // Taken after the damage and before the store touches the file, so it is the exact content the
    // set-aside file has to keep.
    const std::string original = readBytes(file());
    ASSERT_FALSE(original.empty());

    LogCapture log;
    ProgressStore progress;
    ASSERT_TRUE(progress.open(dir()));
    EXPECT_EQ(log.countContaining("damaged"), 1u);
    // The scrambled store did hold a "key1", a hundred times the letter b. Getting the default
    // shows that the new store begins empty instead of carrying rows over.
    EXPECT_EQ(progress.getStringForKey("key1", "fresh"), "fresh");

    std::vector<fs::path> kept = setAsideFiles();
    ASSERT_EQ(kept.size(), 1u);
    // Compared as a truth value: a binary mismatch would print kilobytes.
    EXPECT_TRUE(readBytes(kept[0]) == original);
    EXPECT_EQ(log.countContaining(kept[0].filename().string()), 1u);

    progress.setIntegerForKey("coins", 9);
    progress.close();
    EXPECT_EQ(queryFile(file(), "PRAGMA integrity_check"), "ok");
    ASSERT_TRUE(progress.open(dir()));
    EXPECT_EQ(progress.getIntegerForKey("coins"), 9);
    // Compared a second time after a save, a close and another open, since later work on the fresh
    // store must not reach the file that was set aside.
    EXPECT_TRUE(readBytes(kept[0]) == original);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedProgressStoreTest,
                         ::testing::Values(Damage{"NotADatabase", notADatabase},
                                           Damage{"ScrambledPages", scrambledPages},
                                           Damage{"ForeignTable", foreignTable}),
                         [](const ::testing::TestParamInfo<Damage>& test) {
                             return std::string(test.param.name);
                         });

TEST_F(ProgressStoreTest, RowsThatDoNotFitTheirKindAreKeptInACopyBeforeTheyAreReplaced) {
    {
        ProgressStore progress;
        ASSERT_TRUE(progress.open(dir()));
        progress.setIntegerForKey("weapon", 12);
    }
    // Rows another program could have written: the table takes any value in any row.
    ASSERT_EQ(execOnFile(file(),
                         "INSERT INTO progress VALUES ('flagFive', 0, 5), ('coins', 1, 'lots'),"
                         " ('textNumber', 2, 7), ('unknownKind', 9, 1),"
                         " ('tooBig', 1, 1099511627776), ('flagText', 0, 'true'),"
                         " ('real', 1, 2.5)"),
              SQLITE_OK);

    LogCapture log;
    {
        ProgressStore progress;
        ASSERT_TRUE(progress.open(dir()));
        // One line for each inserted row: a flag of 5, text as an integer, a number as text, the
        // kind 9, a number beyond int32_t's 2147483647, text as a flag, and the fraction 2.5. The
        // store still opens, and "weapon" keeps its 12.
        EXPECT_EQ(log.countContaining("ignoring"), 7u);
        EXPECT_EQ(log.countContaining("ignoring \"coins\": the text \"lots\" does not fit its "
                                      "kind 1 (integer)"),
                  1u);
        EXPECT_EQ(log.countContaining("ignoring \"tooBig\": the number 1099511627776"), 1u);
        EXPECT_EQ(progress.getIntegerForKey("weapon"), 12);
        EXPECT_EQ(progress.getIntegerForKey("coins", -1), -1);
        EXPECT_TRUE(progress.getBoolForKey("flagFive", true));
        EXPECT_EQ(progress.getStringForKey("textNumber", "d"), "d");
        // Saving other keys needs no copy.
        progress.setIntegerForKey("weapon", 13);
        ASSERT_TRUE(progress.flush());
        EXPECT_TRUE(keptCopies().empty());

        // The first save over such a row copies the file aside, once.
        progress.setIntegerForKey("coins", 3);
        ASSERT_TRUE(progress.flush());
        // Another unfitting row, replaced in a later commit. The copy made for "coins" already
        // holds this row as it was, so no second one is expected.
        progress.setIntegerForKey("tooBig", 4);
        ASSERT_TRUE(progress.flush());
    }
    const std::vector<fs::path> kept = keptCopies();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(log.countContaining("kept a copy of " + file().string() + " as " + kept[0].string() +
                                  " before replacing \"coins\""),
              1u);
    EXPECT_EQ(modeOf(kept[0]), 0600u);
    EXPECT_EQ(queryFile(kept[0], "SELECT value FROM progress WHERE key = 'coins'"), "lots");
    EXPECT_EQ(queryFile(kept[0], "SELECT value FROM progress WHERE key = 'tooBig'"),
              "1099511627776");
    // The 13 was saved just before the copy was made, so the copy must include what had been
    // committed by then, even if that was still in the write-ahead log.
    EXPECT_EQ(queryFile(kept[0], "SELECT value FROM progress WHERE key = 'weapon'"), "13");
    EXPECT_TRUE(setAsideFiles().empty());

    // The written keys are sound now; the rows nobody wrote stay as they were.
    ProgressStore progress;
    ASSERT_TRUE(progress.open(dir()));
    EXPECT_EQ(progress.getIntegerForKey("coins"), 3);
    EXPECT_EQ(progress.getIntegerForKey("tooBig"), 4);
    EXPECT_EQ(queryFile(file(), "SELECT value FROM progress WHERE key = 'flagText'"), "true");
    // Rows such as "flagText" still do not fit, yet opening the file made no further copy: it
    // takes a save over such a row to cause one.
    EXPECT_EQ(keptCopies().size(), 1u);
}

TEST_F(ProgressStoreTest, SaveThatCannotKeepItsCopyFailsAndIsTriedAgain) {
    {
        ProgressStore progress;
        ASSERT_TRUE(progress.open(dir()));
        progress.setIntegerForKey("weapon", 1);
    }
    ASSERT_EQ(execOnFile(file(), "INSERT INTO progress VALUES ('coins', 1, 'lots')"), SQLITE_OK);

    // Declared before the store, so it is destroyed after it and stays in place for as long as the
    // store has its file open.
    InstrumentedVfs disk;
    LogCapture log;
    ProgressStore progress;
    ASSERT_TRUE(progress.open(dir()));
    // The copy cannot be written: nothing is, and the row stays as it was.
    disk.failWritesWith(SQLITE_FULL);
    progress.setIntegerForKey("coins", 3);
    // A sound row that shares the commit with "coins". It needs no copy itself, but it has to wait
    // with the other change, because the commit is made as a whole or not at all.
    progress.setIntegerForKey("weapon", 2);
    EXPECT_FALSE(progress.flush());
    EXPECT_EQ(log.countContaining("cannot copy the file aside before replacing \"coins\""), 1u);
    // The failed attempt must not leave a partial copy behind, which could later be taken for a
    // complete one.
    EXPECT_TRUE(keptCopies().empty());
    EXPECT_EQ(queryFile(file(), "SELECT value FROM progress WHERE key = 'coins'"), "lots");

    disk.failWritesWith(0);
    // No setter is called again: the two changes are still pending, and the frame end alone
    // repeats the copy and then the save.
    endFrame();
    EXPECT_FALSE(progress.hasPendingWrites());
    ASSERT_EQ(keptCopies().size(), 1u);
    EXPECT_EQ(queryFile(keptCopies()[0], "SELECT value FROM progress WHERE key = 'coins'"), "lots");
    EXPECT_EQ(queryFile(file(), "SELECT value FROM progress WHERE key = 'coins'"), "3");
}

TEST_F(ProgressStoreTest, OnlyLooserFileModesAreTightened) {
    // Each expected mode is the first one with everything but owner read and write masked out:
    // 0644 & 0600 is 0600, and 0400 & 0600 is 0400. Tightening takes bits away and does not add
    // the missing write permission.
    const std::pair<unsigned, unsigned> cases[] = {{0644, 0600}, {0666, 0600}, {0604, 0600},
                                                   {0640, 0600}, {0600, 0600}, {0400, 0400}};
    for (auto [before, after] : cases) {
        SCOPED_TRACE(before);
        {
            ProgressStore progress;
            ASSERT_TRUE(progress.open(dir()));
            progress.setIntegerForKey("coins", static_cast<int32_t>(before));
        }
        fs::permissions(file(), fs::perms(before));
        // A file the player can only read may not open for saving; its mode stays all the same.
        ProgressStore progress;
        if (progress.open(dir())) {
            progress.flush();
        }
        // The mode is looked at only after closing, so it covers opening, the attempted save and
        // the close together.
        progress.close();
        EXPECT_EQ(modeOf(file()), after);
        // The next round opens this same file for writing, which a leftover 0400 would prevent.
        fs::permissions(file(), fs::perms(0600));
    }
}

TEST_F(ProgressStoreTest, FileWithoutAProgressTableSaysSoAndKeepsWhatElseItHolds) {
    struct Case {
        const char* name;
        const char* sql;  // run on a new file before the store opens it; none: an empty file
        // How many times the log must mention the absent table: an empty file is nothing worth
        // reporting, a file with other content is.
        size_t lines;
    };
    const Case cases[] = {
        {"empty file, as a first start leaves it", nullptr, 0},
        {"another program's table",
         "CREATE TABLE scores (n INTEGER); INSERT INTO scores VALUES (7)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from a new file; the store of the round before has already been
        // closed.
        fs::remove(file());
        writeBytes(file(), "");
        if (c.sql) {
            ASSERT_EQ(execOnFile(file(), c.sql), SQLITE_OK);
        }
        LogCapture log;
        ProgressStore progress;
        ASSERT_TRUE(progress.open(dir()));
        EXPECT_EQ(log.countContaining(file().string() + " has no progress table"), c.lines);
        progress.setIntegerForKey("coins", 5);
        ASSERT_TRUE(progress.flush());
        progress.close();
        if (c.sql) {
            // The foreign row is still in the file the store now saves to, so the progress table
            // was added beside it and the database was not set aside.
            EXPECT_EQ(queryFile(file(), "SELECT n FROM scores"), "7");
        }
        EXPECT_TRUE(setAsideFiles().empty());
    }
}

TEST_F(ProgressStoreTest, SqliteErrorWithALineBreakIsLoggedOnOneLine) {
    {
        ProgressStore progress;
        ASSERT_TRUE(progress.open(dir()));
        progress.setIntegerForKey("coins", 1);
    }
    // The trigger fires on updates only, which is why "coins" is saved first: the later change to
    // 2 then has an existing row to update. The error text it raises contains a real line break.
    ASSERT_EQ(execOnFile(file(),
                         "CREATE TRIGGER refuse BEFORE UPDATE ON progress BEGIN "
                         "SELECT RAISE(ABORT, 'first line\nsecond line'); END"),
              SQLITE_OK);

    LogCapture log;
    ProgressStore progress;
    ASSERT_TRUE(progress.open(dir()));
    progress.setIntegerForKey("coins", 2);
    EXPECT_FALSE(progress.flush());
    // The line break appears as a question mark, so the message stays one entry of the log and can
    // be matched as a single line.
    EXPECT_EQ(log.countContaining("saving 1 changes failed (first line?second line)"), 1u)
        << testing::PrintToString(log.lines());
    EXPECT_EQ(progress.getIntegerForKey("coins"), 2);
}

TEST_F(ProgressStoreTest, SettingAsideNeverReplacesAnEarlierDamagedFile) {
    LogCapture log;
    // Twice within the same second: both get names of their own.
    for (const char* text : {"first damage, not a database at all", "second damage, again"}) {
        // In the second round this overwrites the fresh store that the first round created, which
        // gives the next open() another damaged file to move.
        writeBytes(file(), std::string(text) + std::string(4000, '!'));
        ProgressStore progress;
        ASSERT_TRUE(progress.open(dir()));
    }
    std::vector<std::string> contents;
    for (const fs::path& kept : setAsideFiles()) contents.push_back(readBytes(kept).substr(0, 5));
    // Directory order is not specified, so the contents are sorted before they are compared. Five
    // letters are enough to tell the two apart: "first" and "secon".
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "secon"}));
}

TEST_F(ProgressStoreTest, WithoutAUsableFolderTheStoreRunsInMemory) {
    LogCapture log;
    ProgressStore progress;
    // Neither folder of this path exists. The store has to report that and must not create them,
    // which the emptiness check at the end confirms.
    EXPECT_FALSE(progress.open(dir() + "/missing/folder"));
    EXPECT_EQ(log.countContaining("progress will not be saved"), 1u);
    EXPECT_FALSE(progress.isOpen());
    progress.setIntegerForKey("coins", 5);
    EXPECT_EQ(progress.getIntegerForKey("coins"), 5);
    EXPECT_FALSE(progress.flush());
    EXPECT_TRUE(fs::is_empty(m_dir));
}

// The parameter is the SQLite result code that each write fails with.
class FailingDiskProgressStoreTest : public ProgressStoreTest,
                                     public ::testing::WithParamInterface<int> {};

TEST_P(FailingDiskProgressStoreTest, KeepsValuesInMemoryAndRetriesAtTheNextCommit) {
    InstrumentedVfs disk;
    LogCapture log;
    {
        ProgressStore progress;
        ASSERT_TRUE(progress.open(dir()));
        progress.setIntegerForKey("coins", 1);
        ASSERT_TRUE(progress.flush());

        // From here on the flush and both frame ends fail, three attempts in all. The values have
        // to stay readable from memory and pending throughout.
        disk.failWritesWith(GetParam());
        progress.setIntegerForKey("coins", 2);
        progress.setStringForKey("weapon", "brick");
        EXPECT_FALSE(progress.flush());
        endFrame();
        endFrame();
        EXPECT_TRUE(progress.hasPendingWrites());
        EXPECT_EQ(progress.getIntegerForKey("coins"), 2);
        EXPECT_EQ(progress.getStringForKey("weapon"), "brick");
        // One line for the whole run of failures, not one a frame.
        EXPECT_EQ(log.countContaining("failed"), 1u);

        disk.failWritesWith(0);
        // The first commit after the disk works again saves both changes without a new setter
        // call, and the recovery is logged once.
        endFrame();
        EXPECT_FALSE(progress.hasPendingWrites());
        EXPECT_EQ(log.countContaining("saved again"), 1u);
    }
    EXPECT_EQ(queryFile(file(), "PRAGMA integrity_check"), "ok");
    // Opened after the first store is gone, so these values can only come from the file. They are
    // the ones set while writes were failing.
    ProgressStore reopened;
    ASSERT_TRUE(reopened.open(dir()));
    EXPECT_EQ(reopened.getIntegerForKey("coins"), 2);
    EXPECT_EQ(reopened.getStringForKey("weapon"), "brick");
    EXPECT_TRUE(setAsideFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(Errors, FailingDiskProgressStoreTest,
                         ::testing::Values(SQLITE_FULL, SQLITE_IOERR_WRITE),
                         [](const ::testing::TestParamInfo<int>& test) {
                             return test.param == SQLITE_FULL ? "DiskFull" : "WriteError";
                         });

// --- files the game may not use ----------------------------------------------------------------

// Root may read and write any file whatever its mode, so when the tests run as root the store is
// opened by a child that has become this unprivileged user first.
constexpr uid_t kGameUser = 65534;

// One way the game can be denied a file that is in itself sound.
struct Refusal {
    const char* name;
    // Which file is refused: "" the store itself, a companion's suffix, or null for the folder,
    // where the companions are made.
    const char* suffix;
    mode_t mode;
    bool anotherOwner;  // only root can give the file to someone else
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

// What a refused file must still be after the game has tried it.
struct FileState {
    std::string bytes;
    mode_t mode;
    uid_t owner;
    // Compared inside a map keyed by file name, so a file that was added, removed or renamed makes
    // a difference just as changed bytes, mode or owner do.
    bool operator==(const FileState&) const = default;
};

class RefusedProgressStoreTest : public ProgressStoreTest,
                                 public ::testing::WithParamInterface<Refusal> {
protected:
    // Every file of the folder; a file the test itself may not read is given read permission
    // for a moment and then its mode back.
    std::map<std::string, FileState> files() const {
        // The extra read permission is needed because readBytes() gives an empty string for a file
        // it cannot open: without it, a changed unreadable file would look the same before and
        // after. The recorded mode is the one from before the loan.
        std::map<std::string, FileState> found;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            struct stat info {};
            ::lstat(entry.path().c_str(), &info);
            ::chmod(entry.path().c_str(), info.st_mode | S_IRUSR);
            found[entry.path().filename().string()] = {readBytes(entry.path()),
                                                       info.st_mode & 07777, info.st_uid};
            ::chmod(entry.path().c_str(), info.st_mode & 07777);
        }
        return found;
    }

    struct Opened {
        int status;  // the child's exit status: 0 when the store ran in memory, 1 when it opened
        std::vector<std::string> log;
    };

    // Opens the store in a child running as the game's user and collects what it logged.
    Opened openAsTheGameUser() const {
        // Carries the child's log lines back. After the fork the two processes no longer share
        // memory, so neither strings nor GoogleTest failures recorded in the child would reach the
        // parent.
        int fds[2];
        if (::pipe(fds) != 0) return {-1, {}};
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            // The groups have to be dropped before the user: once setuid has given up root, the
            // process may no longer change them. Exit status 3 tells the parent that this step
            // failed and the store was not tried.
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kGameUser) != 0 ||
                                     ::setuid(kGameUser) != 0)) {
                ::_exit(3);
            }
            bool opened = false;
            std::string said;
            {
                // The inner scope destroys the store and the capture before the child leaves,
                // because _exit runs no destructors. It is used instead of exit so that the child
                // does not run the test program's own exit handlers or flush its copied buffers.
                LogCapture log;
                ProgressStore progress;
                opened = progress.open(dir());
                for (const std::string& line : log.lines()) said += line + '\n';
            }
            bool written =
                ::write(fds[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
            ::_exit(!written ? 4 : opened ? 1 : 0);
        }
        ::close(fds[1]);
        // The parent has closed its own write end by now; with that still open, the read loop
        // would not see the end of the data. It also reads everything before waiting, so a child
        // with much to say cannot block on a full pipe while the parent waits for it.
        std::string said;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
        ::close(fds[0]);
        int status = -1;
        // A status of -1 covers a failed fork and a child ended by a signal, so neither can be
        // mistaken for the 0 of a store that ran in memory.
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return {-1, {}};
        Opened result{WEXITSTATUS(status), {}};
        // Cuts the text at each line break: "a\nb\n" becomes two entries. The child ends every
        // line with a break, so nothing is left over at the end.
        for (size_t start = 0, end; (end = said.find('\n', start)) != std::string::npos;
             start = end + 1) {
            result.log.push_back(said.substr(start, end - start));
        }
        return result;
    }
};

TEST_P(RefusedProgressStoreTest, IsLeftAsItIsAndProgressIsNotSaved) {
    const Refusal& refusal = GetParam();
    const bool root = ::geteuid() == 0;
    if (refusal.anotherOwner && !root) GTEST_SKIP() << "only root can give a file away";
    {
        // A sound store with a known value, closed again before any permission changes, so that a
        // refusal is the only thing wrong with it.
        ProgressStore progress;
        ASSERT_TRUE(progress.open(dir()));
        progress.setIntegerForKey("coins", 7);
    }
    const fs::path refused =
        refusal.suffix ? fs::path(file().string() + refusal.suffix) : fs::path(dir());
    // Closing the store normally removes the log, so the cases about "-wal" need an empty file put
    // there to be refused.
    if (!fs::exists(refused)) writeBytes(refused, "");
    // The game's user owns the folder and, unless another user does, the files.
    if (root) {
        // mkdtemp makes the folder accessible to its owner alone. When that is root, the
        // unprivileged child could not even enter it, and every case would be refused for that
        // reason instead of its own.
        ASSERT_EQ(::chown(dir().c_str(), kGameUser, kGameUser), 0);
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            if (entry.path() == refused && refusal.anotherOwner) continue;
            ASSERT_EQ(::chown(entry.path().c_str(), kGameUser, kGameUser), 0);
        }
    }
    ASSERT_EQ(::chmod(refused.c_str(), refusal.mode), 0);
    // Taken after the last change to owners and modes, so any difference found later comes from
    // the child's attempt.
    const std::map<std::string, FileState> before = files();

    Opened opened = openAsTheGameUser();
    ASSERT_NE(opened.status, 3) << "cannot become the game's user";
    EXPECT_EQ(opened.status, 0) << "the store opened a file it may not write";
    EXPECT_TRUE(files() == before) << "the folder changed";
    EXPECT_TRUE(setAsideFiles().empty());
    // The words the log should use for what was refused: the folder for a null suffix, the
    // companion's name for "-wal", and plain "it" for the store itself.
    const std::string which = !refusal.suffix   ? "its folder " + dir() + "/"
                              : *refusal.suffix ? "its companion " + refused.filename().string()
                                                : std::string("it");
    size_t said = 0;
    for (const std::string& line : opened.log) {
        // Adds one for a line that holds all four phrases together. With the check that the log
        // has one line in all, the refusal must be told once and completely, with nothing beside
        // it.
        said += line.find("cannot use " + file().string()) != std::string::npos &&
                line.find("the game may not read or write " + which + ":") != std::string::npos &&
                line.find("read and write permission on it") != std::string::npos &&
                line.find("progress will not be saved") != std::string::npos;
    }
    EXPECT_EQ(said, 1u) << testing::PrintToString(opened.log);
    EXPECT_EQ(opened.log.size(), 1u) << testing::PrintToString(opened.log);

    // Given its permission back, the game finds its progress where it left it.
    ASSERT_EQ(::chmod(refused.c_str(), refusal.suffix ? 0600 : 0700), 0);
    if (root) {
        ASSERT_EQ(::chown(refused.c_str(), kGameUser, kGameUser), 0);
    }
    ProgressStore progress;
    ASSERT_TRUE(progress.open(dir()));
    EXPECT_EQ(progress.getIntegerForKey("coins"), 7);
}

INSTANTIATE_TEST_SUITE_P(Refusal, RefusedProgressStoreTest,
                         ::testing::Values(Refusal{"Unreadable", "", 0000, false},
                                           Refusal{"ReadOnly", "", 0400, false},
                                           Refusal{"AnotherUsersFile", "", 0600, true},
                                           Refusal{"UnreadableLog", "-wal", 0000, false},
                                           Refusal{"AnotherUsersLog", "-wal", 0600, true},
                                           Refusal{"ReadOnlyFolder", nullptr, 0500, false}),
                         [](const ::testing::TestParamInfo<Refusal>& test) {
                             return std::string(test.param.name);
                         });

// A link where the store or its log belongs is the player's doing, not damage: it stays where
// it is, pointing where it points, and the game runs without saving.
TEST_F(ProgressStoreTest, SymbolicLinksAreLeftInPlaceAndProgressIsNotSaved) {
    struct Case {
        const char* name;
        const char* suffix;  // which file is the link
        bool target;         // whether the link points at a file
        const char* which;   // as the log names it
    };
    const Case cases[] = {
        {"the store, to another store", "", true, "it"},
        {"the store, to nothing", "", false, "it"},
        {"the log, to another file", "-wal", true, "its companion progress.db-wal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the fixture's folder between cases. The next call makes it again along with the
        // subfolder, as create_directories also creates missing parents.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "elsewhere");
        const fs::path elsewhere = m_dir / "elsewhere" / ProgressStore::kFileName;
        {
            ProgressStore progress;
            ASSERT_TRUE(progress.open((m_dir / "elsewhere").string()));
            progress.setIntegerForKey("coins", 7);
        }
        // When the log is the link, a proper store has to exist first; otherwise the missing
        // database would be a second difference from a normal start.
        if (*c.suffix) {
            ProgressStore progress;
            ASSERT_TRUE(progress.open(dir()));
        }
        // Removing the target leaves the link dangling. That case matters because opening a
        // database through such a link could create the file it points to.
        if (!c.target) fs::remove(elsewhere);
        const fs::path link = file().string() + c.suffix;
        fs::remove(link);
        fs::create_symlink(elsewhere, link);
        // Read before the store runs, to show afterwards that nothing was written through the link
        // into the other file.
        const std::string pointedAt = c.target ? readBytes(elsewhere) : "";

        LogCapture log;
        ProgressStore progress;
        EXPECT_FALSE(progress.open(dir()));
        progress.setIntegerForKey("coins", 9);
        EXPECT_FALSE(progress.flush());
        EXPECT_EQ(log.countContaining("cannot use " + file().string() + " (" + c.which +
                                      " is a symbolic link"),
                  1u);
        EXPECT_EQ(log.countContaining("progress will not be saved"), 1u);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), elsewhere);
        EXPECT_EQ(c.target ? readBytes(elsewhere) : "", pointedAt);
        EXPECT_TRUE(setAsideFiles().empty());
    }
}

TEST_F(ProgressStoreTest, GameStoreLivesInTheDataFolder) {
    // The folder does not exist yet, so the store has to create it, and with access for the owner
    // only.
    const fs::path data = m_dir / "data";
    ProgressStore::setDataDirectory(data.string());
    ProgressStore::getInstance()->setIntegerForKey("coins", 75);
    // Destroying the instance saves its changes and closes the file, so the next getInstance() has
    // to build a new store and read the 75 from disk.
    ProgressStore::destroyInstance();
    EXPECT_EQ(modeOf(data), 0700u);
    EXPECT_EQ(modeOf(data / ProgressStore::kFileName), 0600u);
    EXPECT_EQ(ProgressStore::getInstance()->getIntegerForKey("coins"), 75);
    ProgressStore::setDataDirectory("");
}

// --- the kill test ------------------------------------------------------------------------------

// The writer child, started with its standard output on a pipe.
class Child {
public:
    explicit Child(const std::string& dir) {
        int fds[2];
        // Both ends close by themselves when the child program starts. The copy that dup2 makes as
        // standard output does not inherit that flag, so it is the one end the child keeps.
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::string program = PELORIN_BINARY_DIR "/progress_store_child";
        char* argv[] = {program.data(), const_cast<char*>(dir.c_str()), nullptr};
        // Spawning reports an error number instead of throwing. The id is then set back to -1,
        // which makes started() false and keeps the destructor from signalling a process that does
        // not exist.
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // The parent's write end has just been closed, so once the child is dead a read returns 0
        // instead of blocking. killAndWait() depends on that to finish its last loop.
        m_out = fds[0];
    }
    ~Child() {
        // Reached when a failed ASSERT leaves the test early: the writer must not go on using a
        // folder that is about to be removed. After a normal killAndWait() the id is -1 and
        // nothing is signalled.
        if (m_pid > 0) killAndWait();
        if (m_out >= 0) ::close(m_out);
    }
    bool started() const { return m_pid > 0; }

    // Reads what the child reports until `deadline`, or until it has reported at least `count`
    // generations; false when the child stopped first.
    bool readUntil(std::chrono::steady_clock::time_point deadline, int count = INT_MAX) {
        // The count is of all reports since the child started, not since this call. Reaching the
        // deadline also returns true, so a caller who needs a report has to check lastCommitted()
        // as well.
        while (m_reported < count) {
            auto left = std::chrono::duration_cast<std::chrono::microseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return true;
            // Splits the time left into seconds and nanoseconds, as the latter must stay below one
            // second: 2500000 microseconds become 2 seconds and 500000000 nanoseconds.
            struct timespec wait {
                0, static_cast<long>(left.count() % 1000000) * 1000
            };
            wait.tv_sec = left.count() / 1000000;
            pollfd poll{m_out, POLLIN, 0};
            // ppoll takes a finer timeout than poll's whole milliseconds, which matters for kills
            // spread over only a few of them. A timeout or an interrupted wait just goes round the
            // loop, where the time left is worked out again.
            int ready = ::ppoll(&poll, 1, &wait, nullptr);
            if (ready > 0 && !readAvailable()) return false;
        }
        return true;
    }

    // SIGKILLs the child; true when that is what ended it (not an exit of its own).
    bool killAndWait() {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        // Reads what the child wrote before it died but the parent had not yet fetched. Without
        // this, lastCommitted() could lag several generations behind the file. It comes after the
        // wait, when no more can be added.
        while (readAvailable()) {
        }
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // The generation of the last batch the child said it committed; -1 when none.
    int32_t lastCommitted() const { return m_last; }

private:
    // The read blocks when there is nothing to read, so it is called only after ppoll has reported
    // something or once the child is gone. False means the end of the data or an error.
    bool readAvailable() {
        char buffer[4096];
        ssize_t n = ::read(m_out, buffer, sizeof buffer);
        if (n <= 0) return false;
        // A read can end in the middle of a number, so digits collect in m_line until a line break
        // completes it: "12" followed by "3\n" is generation 123. An unfinished line at the
        // child's death is not counted as a report.
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] == '\n') {
                m_last = std::stoi(m_line);
                ++m_reported;
                m_line.clear();
            } else {
                m_line += buffer[i];
            }
        }
        return true;
    }

    // Above 0 only while there is a child that has not been waited for.
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_line;
    int32_t m_last = -1;
    int m_reported = 0;
};

// "" when the store shows one whole batch, else the first key that does not fit it.
std::string checkWholeBatch(const ProgressStore& progress, int32_t generation) {
    using namespace progress_batch;
    // Before the first batch nothing may be there: no batch writes these defaults.
    const bool none = generation == 0;
    // Generation 0 is what the marker's default gives when no batch was saved. Every key then has
    // to be missing, which shows as the getters returning these same defaults.
    const int32_t number = none ? -1 : generation;
    const std::string text = none ? "<missing>" : textFor(generation);
    for (int i = 0; i < kKeysPerType; ++i) {
        if (progress.getIntegerForKey(integerKey(i), -1) != number) return integerKey(i);
        if (progress.getStringForKey(textKey(i), "<missing>") != text) return textKey(i);
        // Read with both defaults, a saved flag gives its value twice, a missing one both.
        bool withFalse = progress.getBoolForKey(boolKey(i), false);
        bool withTrue = progress.getBoolForKey(boolKey(i), true);
        bool fits = none ? !withFalse && withTrue
                         : withFalse == boolFor(generation) && withTrue == boolFor(generation);
        if (!fits) return boolKey(i);
    }
    return {};
}

TEST_F(ProgressStoreTest, CommittedBatchesSurviveSigkillWhole) {
    using namespace std::chrono;
    constexpr int kKills = 240;
    const unsigned seed = std::random_device{}();
    // The seed is shown on failure so that the same series of delays can be drawn again, though
    // the moment a kill lands still depends on the machine.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int32_t known = 0;  // the newest generation known to be committed
    for (int kill = 0; kill < kKills; ++kill) {
        Child child(dir());
        ASSERT_TRUE(child.started());
        // Every fourth kill may land anywhere from start-up (opening, recovering the log) on;
        // the others land between and inside commits once the child is writing.
        auto start = steady_clock::now();
        if (kill % 4 != 0) {
            // Waits up to 10 seconds for the first report. Since running out of time also gives
            // true, the next line is what catches a child that keeps running without committing.
            ASSERT_TRUE(child.readUntil(start + seconds(10), 1)) << "the child stopped";
            ASSERT_GE(child.lastCommitted(), 1) << "the child never committed";
            start = steady_clock::now();
        }
        // The longer range covers start-up, up to 15 milliseconds from the launch; the shorter one
        // is counted from the first report, when the child is already committing.
        auto limit = kill % 4 == 0 ? microseconds(15000) : microseconds(4000);
        auto delay = microseconds(std::uniform_int_distribution<long>(0, limit.count())(random));
        // Waits by reading, so the child's reports do not fill the pipe and stall it before the
        // kill.
        ASSERT_TRUE(child.readUntil(start + delay)) << "the child stopped by itself";
        ASSERT_TRUE(child.killAndWait()) << "the child ended by itself";

        // The very first child may have been killed before it made the file.
        if (fs::exists(file())) {
            ASSERT_EQ(queryFile(file(), "PRAGMA integrity_check"), "ok") << "kill " << kill;
        }
        ProgressStore progress;
        ASSERT_TRUE(progress.open(dir()));
        int32_t marker = progress.getIntegerForKey(progress_batch::kMarker);
        // What the child reported is on disk; at most the one batch it was reporting is newer.
        int32_t reported = std::max(known, child.lastCommitted());
        ASSERT_GE(marker, reported) << "a committed batch was lost, kill " << kill;
        ASSERT_LE(marker, reported + 1) << "kill " << kill;
        ASSERT_EQ(checkWholeBatch(progress, marker), "")
            << "batch " << marker << " is half written, kill " << kill;
        ASSERT_TRUE(setAsideFiles().empty()) << "kill " << kill;
        // The file outlives each child, so the next round must find at least this generation
        // again.
        known = marker;
    }
    // Three kills in four came after at least one commit each.
    EXPECT_GE(known, kKills * 3 / 4);
}

}  // namespace
