/*
 * Checks where the host looks for its resources by building small folder trees on disk and asking
 * findResourceRoot about each. The folder beside the program is preferred, then the one under the
 * install prefix, and the fallback is logged.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "host/ResourceLocation.h"

namespace {

namespace fs = std::filesystem;

// A prefix laid out as an install leaves it (PREFIX/bin, PREFIX/share/pelorin), with or
// without a build tree's Resources folder beside the program.
TEST(ResourceLocation, BesideTheProgramFirstThenTheInstallPrefix) {
    struct Case {
        const char* name;
        bool beside, installed;
        const char* programDir;  // under the prefix
        const char* expected;    // under the prefix
        size_t complaints;
    };
    // The slash case has its own row because the parent of "bin/" is "bin" in std::filesystem, so
    // a single step up would not reach the prefix.
    const Case cases[] = {
        {"build tree", true, false, "bin", "bin/Resources", 0},
        {"both: the build tree wins", true, true, "bin", "bin/Resources", 0},
        {"installed", false, true, "bin", "share/pelorin", 0},
        {"installed, folder written with a slash", false, true, "bin/", "share/pelorin", 0},
        {"neither: the build tree's place, said once", false, false, "bin", "bin/Resources", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new prefix for each case keeps one case's folders from satisfying the next.
        TempDir prefix;
        fs::create_directories(prefix.file("bin"));
        if (c.beside) fs::create_directories(prefix.file("bin/Resources"));
        if (c.installed) fs::create_directories(prefix.file("share/pelorin"));
        LogCapture log;
        // Paths compare element by element without looking at the disk, so a ".." left in the
        // result would fail.
        EXPECT_EQ(fs::path(host::findResourceRoot(prefix.file(c.programDir))),
                  fs::path(prefix.file(c.expected)));
        EXPECT_EQ(log.countContaining("no resources"), c.complaints);
    }
}

TEST(ResourceLocation, RunningProgramIsTheTestBinary) {
    EXPECT_EQ(fs::path(host::runningProgramDir()), fs::path(PELORIN_BINARY_DIR));
}

}  // namespace
