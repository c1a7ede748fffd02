#pragma once

#include <optional>
#include <string>

#include "AssetManifest.h"
#include "PixelRect.h"

namespace art {

// Turns a manifest's source reference into the SVG text to draw: reads the file, reads the
// files named by '@' values, and fills the placeholders. {{width}} and {{height}} are always
// the size of the picture being made.
class ArtSourceLoader {
public:
    explicit ArtSourceLoader(std::string assetDir) : m_assetDir(std::move(assetDir)) {}

    // The finished SVG text, or nothing (and a log line) when a file is missing or a
    // placeholder has no value. Included files get their placeholders filled from the same
    // values (one level deep: they cannot include further files).
    std::optional<std::string> load(const ArtSource& source, PixelSize size) const;

private:
    std::optional<std::string> readAsset(const std::string& relative,
                                         const std::string& user) const;

    std::string m_assetDir;
};

}  // namespace art
