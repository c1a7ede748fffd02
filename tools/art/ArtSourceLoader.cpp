/*
 * Builds the SVG text for one drawing from its source reference. load reads the main file, gathers
 * the size and plain values, fills each '@' file from those, and then fills the main text from the
 * same values plus the filled parts. File access goes through readAsset, which refuses paths that
 * staysInside rejects.
 */
#include "ArtSourceLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "SvgTemplate.h"
#include "engine/base/Log.h"

namespace art {

namespace {

// A path that stays inside the asset folder: relative, with no ".." segment.
bool staysInside(const std::string& path) {
    if (path.empty() || path[0] == '/') return false;
    size_t start = 0;
    while (start <= path.size()) {
        // Compares whole segments, so "a/../b" is refused and "a/..b" passes. On the last segment
        // find gives npos, which min cuts to the length, so the loop ends after it.
        size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::optional<std::string> ArtSourceLoader::readAsset(const std::string& relative,
                                                      const std::string& user) const {
    if (!staysInside(relative)) {
        ENGINE_LOG_ERROR("%s: \"%s\" must be a relative path inside the assets", user.c_str(),
                         relative.c_str());
        return std::nullopt;
    }
    std::ifstream in(m_assetDir + "/" + relative, std::ios::binary);
    if (!in) {
        ENGINE_LOG_ERROR("%s: cannot read \"%s\"", user.c_str(), relative.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> ArtSourceLoader::load(const ArtSource& source, PixelSize size) const {
    auto text = readAsset(source.path, source.path);
    if (!text) return std::nullopt;

    std::map<std::string, std::string> plain = {{"width", std::to_string(size.width)},
                                                {"height", std::to_string(size.height)}};
    for (const auto& [key, value] : source.values)
        if (!value.starts_with("@")) plain[key] = value;

    // Parts are filled from plain, not from this map, so the outcome cannot depend on the order of
    // the '@' keys.
    std::map<std::string, std::string> all = plain;
    for (const auto& [key, value] : source.values) {
        if (!value.starts_with("@")) continue;
        std::string included = value.substr(1);
        auto part = readAsset(included, source.path);
        if (!part) return std::nullopt;
        auto filled = SvgTemplate::fill(*part, plain, included);
        if (!filled) return std::nullopt;
        all[key] = std::move(*filled);
    }
    return SvgTemplate::fill(*text, all, source.path);
}

}  // namespace art
