// pelorin_art: makes the game's pictures and sheets from the SVG sources in assets/.
//
//   pelorin_art --assets DIR --out DIR --cache DIR [--hand-written DIR] [--jobs N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "AssetBuilder.h"
#include "ContentHash.h"
#include "engine/base/Log.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: pelorin_art --assets DIR --out DIR --cache DIR [--hand-written DIR] "
                 "[--jobs N]\n");
}

// The tool's own bytes: a rebuilt tool may draw differently, so it redoes everything.
std::string toolStamp() {
    std::ifstream in("/proc/self/exe", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return art::ContentHash().add(bytes.str()).hex();
}

}  // namespace

int main(int argc, char** argv) {
    art::AssetBuildOptions options;
    options.jobs = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) {
            usage();
            return 2;
        }
        std::string value = argv[++i];
        if (arg == "--assets") {
            options.assetDir = value;
        } else if (arg == "--out") {
            options.outputDir = value;
        } else if (arg == "--cache") {
            options.cacheDir = value;
        } else if (arg == "--hand-written") {
            options.handWrittenDir = value;
        } else if (arg == "--jobs") {
            options.jobs = static_cast<unsigned>(std::max(1, std::atoi(value.c_str())));
        } else {
            usage();
            return 2;
        }
    }
    if (options.assetDir.empty() || options.outputDir.empty() || options.cacheDir.empty()) {
        usage();
        return 2;
    }
    options.toolStamp = toolStamp();
    art::AssetBuildReport report = art::AssetBuilder(options).build();
    ENGINE_LOG_INFO("art: %d made, %d unchanged, %d removed%s", report.made, report.unchanged,
                    report.removed, report.ok ? "" : ", with faults (see above)");
    return report.ok ? 0 : 1;
}
