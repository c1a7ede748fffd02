/*
 * Keeps progress values in memory and saves the changed ones to SQLite. Reads are answered from
 * m_values alone, while setters go through set(), which updates m_values and marks the key in
 * m_dirty. A callback at the end of a frame, or flush(), passes the marked keys to commit(), which
 * unmarks them only once the database has taken them all. With no database open the getters and
 * setters still work, but nothing reaches disk.
 */
#include "engine/platform/ProgressStore.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Never destroyed by static teardown: the game closes it with destroyInstance(), and a process
// that ends without doing so has already committed every earlier frame.
ProgressStore*& gameStore() {
    static ProgressStore* store = nullptr;
    return store;
}

bool& inMemoryOnly() {
    static bool only = false;
    return only;
}

}  // namespace

ProgressStore* ProgressStore::getInstance() {
    ProgressStore*& store = gameStore();
    if (!store) {
        store = new ProgressStore();
        // Returning before open() leaves m_database null and no frame-end callback registered.
        if (inMemoryOnly()) return store;
        std::string dir = FileUtils::getInstance()->getWritablePath();
        if (dir.empty()) {
            ENGINE_LOG_ERROR("progress store: no data folder; progress will not be saved");
        } else {
            store->open(dir);
        }
    }
    return store;
}

void ProgressStore::setDataDirectory(const std::string& dir) {
    // The old store must go first: its destructor flushes pending changes into the old folder. The
    // new folder is opened by the next getInstance().
    destroyInstance();
    inMemoryOnly() = false;
    FileUtils::getInstance()->setWritablePath(dir);
}

void ProgressStore::keepInMemoryOnly() {
    destroyInstance();
    inMemoryOnly() = true;
}

void ProgressStore::destroyInstance() {
    delete gameStore();
    gameStore() = nullptr;
}

ProgressStore::~ProgressStore() {
    close();
}

bool ProgressStore::open(const std::string& dir) {
    close();
    std::string path = !dir.empty() && dir.back() == '/' ? dir + kFileName : dir + '/' + kFileName;
    m_database = ProgressDatabase::open(path, m_values);
    if (!m_database) return false;
    // The callback captures this, so close() has to remove it before the store is deleted.
    m_frameEndCallback = Director::getInstance()->addFrameEndCallback([this] {
        if (hasPendingWrites()) commit();
    });
    return true;
}

void ProgressStore::close() {
    if (m_database) {
        Director::getInstance()->removeFrameEndCallback(m_frameEndCallback);
        // Flush while the database is open and m_values is still filled, as commit() needs both.
        if (!flush()) {
            ENGINE_LOG_ERROR("progress store: closing with %zu unsaved changes; they are lost",
                             m_dirty.size());
        }
        m_database.reset();
    }
    m_values.clear();
    m_dirty.clear();
    m_commits = 0;
    m_failedCommits = 0;
}

const StoredValue* ProgressStore::find(const std::string& key) const {
    auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

// A stored integer converts: 0 reads as false, 5 as true. Text gives the default.
bool ProgressStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    const StoredValue* value = find(key);
    if (!value) return defaultValue;
    if (const bool* flag = std::get_if<bool>(value)) return *flag;
    if (const int32_t* number = std::get_if<int32_t>(value)) return *number != 0;
    return defaultValue;
}

int32_t ProgressStore::getIntegerForKey(const std::string& key, int32_t defaultValue) const {
    const StoredValue* value = find(key);
    if (!value) return defaultValue;
    if (const int32_t* number = std::get_if<int32_t>(value)) return *number;
    if (const bool* flag = std::get_if<bool>(value)) return *flag ? 1 : 0;
    return defaultValue;
}

// Numbers and booleans are not turned into text: a stored 7 gives the default.
std::string ProgressStore::getStringForKey(const std::string& key,
                                           const std::string& defaultValue) const {
    const StoredValue* value = find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : defaultValue;
}

void ProgressStore::setBoolForKey(const std::string& key, bool value) {
    set(key, value);
}

void ProgressStore::setIntegerForKey(const std::string& key, int32_t value) {
    set(key, value);
}

void ProgressStore::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

void ProgressStore::set(const std::string& key, StoredValue value) {
    // The game rewrites unchanged values (every high score after each hit); those cost nothing.
    auto [entry, inserted] = m_values.try_emplace(key, value);
    if (!inserted) {
        // Equality includes the kind, so integer 1 over a stored true counts as a change and is
        // written.
        if (entry->second == value) return;
        entry->second = std::move(value);
    }
    m_dirty.insert(key);
}

bool ProgressStore::flush() {
    if (!hasPendingWrites()) return true;
    return m_database && commit();
}

bool ProgressStore::commit() {
    std::vector<ProgressDatabase::Change> changes;
    changes.reserve(m_dirty.size());
    // The changes only point into m_dirty and m_values, so neither may be altered until the
    // database's commit returns. at() finds each key because set() stores the value before marking
    // it.
    for (const std::string& key : m_dirty) changes.push_back({&key, &m_values.at(key)});
    // After a failure the keys stay marked, so a later try sends whatever values they hold by
    // then. Three failures followed by a success log one error and "after 3 failed tries".
    if (!m_database->commit(changes)) {
        // One line per run of failures: a full disk would otherwise log every frame.
        if (m_failedCommits++ == 0) {
            ENGINE_LOG_ERROR(
                "progress store: saving %zu changes failed (%s); keeping them to "
                "try again",
                changes.size(), m_database->lastError().c_str());
        }
        return false;
    }
    if (m_failedCommits > 0) {
        ENGINE_LOG_INFO("progress store: saved again after %d failed tries", m_failedCommits);
        m_failedCommits = 0;
    }
    m_dirty.clear();
    ++m_commits;
    return true;
}

}  // namespace engine
