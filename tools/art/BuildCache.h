#pragma once

#include <map>
#include <string>
#include <vector>

namespace art {

// What the last art build made: for each unit (a picture, or a sheet named by its texture) the
// hash of its inputs and the files it wrote. Kept as one text file in the build folder, one
// unit a line: hash, unit name, then the files it wrote, separated by tabs.
class BuildCache {
public:
    struct Entry {
        std::string hash;
        std::vector<std::string> files;
    };

    // An absent or unreadable file gives an empty cache: everything is made again, which is
    // always safe. Malformed lines are skipped for the same reason.
    static BuildCache load(const std::string& path);
    // False (and a log line) when the file cannot be written.
    bool save(const std::string& path) const;

    // The entry of `unit` when its hash is `hash`, else null.
    const Entry* find(const std::string& unit, const std::string& hash) const;
    void set(const std::string& unit, Entry entry) { m_entries[unit] = std::move(entry); }
    const std::map<std::string, Entry>& entries() const { return m_entries; }

private:
    std::map<std::string, Entry> m_entries;
};

}  // namespace art
