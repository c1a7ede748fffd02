#pragma once

#include <string>

namespace art {

struct AssetBuildOptions {
    std::string assetDir;  // the sources, with the manifest in it
    std::string manifestName = "manifest.txt";
    std::string outputDir;       // the runtime resource folder
    std::string cacheDir;        // what the build remembers between runs
    std::string handWrittenDir;  // hand-written resources: no output may share a name with one
    unsigned jobs = 1;
    std::string toolStamp;  // changes whenever the tool does, so everything is redone
};

struct AssetBuildReport {
    bool ok = false;
    int made = 0;       // pictures and sheets drawn this run
    int unchanged = 0;  // skipped because their inputs had not changed
    int removed = 0;    // files of units the manifest no longer lists
};

// Makes every picture and sheet the manifest lists, plus the merged "SpriteSheets.xml", in the
// output folder. Incremental: a unit whose inputs (its SVG text after filling, its size, its
// names, the tool) hash the same as last time and whose files are all still there is not
// redone. A unit that fails is left out of the cache, so the next run tries it again; files the
// last run made for units no longer listed are removed.
class AssetBuilder {
public:
    explicit AssetBuilder(AssetBuildOptions options) : m_options(std::move(options)) {}

    AssetBuildReport build() const;

private:
    AssetBuildOptions m_options;
};

}  // namespace art
