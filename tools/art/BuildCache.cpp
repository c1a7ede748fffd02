/*
 * Turns the cache into tab-separated text and back, and tells whether a unit's recorded hash still
 * holds. load() fills a map keyed by unit name, find() looks in it, and save() writes it out in
 * key order through a temporary file.
 */
#include "BuildCache.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace art {

namespace {

// An empty field between two tabs is kept, but nothing follows a trailing tab: "a\t\tb" gives
// three parts, "a\t" only one, an empty line none.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> parts;
    std::stringstream in(line);
    std::string part;
    while (std::getline(in, part, '\t')) parts.push_back(part);
    return parts;
}

}  // namespace

BuildCache BuildCache::load(const std::string& path) {
    BuildCache cache;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        auto parts = splitTabs(line);
        // hash, unit, then the unit's files (the unit's own name is its first file).
        if (parts.size() < 3 || parts[0].empty() || parts[1].empty()) continue;
        // When a unit appears on two lines, the later one wins.
        cache.m_entries[parts[1]] = {parts[0], {parts.begin() + 2, parts.end()}};
    }
    return cache;
}

bool BuildCache::save(const std::string& path) const {
    std::string temporary = path + ".part";
    {
        // The inner block closes this stream before the rename below.
        std::ofstream out(temporary, std::ios::trunc);
        for (const auto& [unit, entry] : m_entries) {
            out << entry.hash << '\t' << unit;
            for (const std::string& f : entry.files) out << '\t' << f;
            out << '\n';
        }
        // Flushing brings out write errors while the previous cache file is still in place.
        if (!out.flush()) {
            ENGINE_LOG_ERROR("%s: cannot be written", temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) ENGINE_LOG_ERROR("%s: cannot be written: %s", path.c_str(), ec.message().c_str());
    return !ec;
}

// The pointer leads into the map, so a later set() for the same unit changes what it shows.
const BuildCache::Entry* BuildCache::find(const std::string& unit, const std::string& hash) const {
    auto it = m_entries.find(unit);
    return it != m_entries.end() && it->second.hash == hash ? &it->second : nullptr;
}

}  // namespace art
