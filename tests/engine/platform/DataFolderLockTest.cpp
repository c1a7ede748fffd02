#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/DataFolderLock.h"
#include "helpers/TempDir.h"

namespace {

using engine::DataFolderLock;
namespace fs = std::filesystem;

TEST(DataFolderLock, OneHolderAtATime) {
    TempDir dir;
    {
        DataFolderLock first(dir.path());
        ASSERT_EQ(first.outcome(), DataFolderLock::Outcome::Held);
        EXPECT_EQ(first.reason(), "");
        DataFolderLock second(dir.path());
        EXPECT_EQ(second.outcome(), DataFolderLock::Outcome::Busy);
        EXPECT_EQ(second.reason(), "it is in use by another running Pelorin");
    }
    // The first let go when it ended; its file stays, and is taken again.
    EXPECT_TRUE(fs::exists(fs::path(dir.path()) / DataFolderLock::kFileName));
    DataFolderLock again(dir.path());
    EXPECT_EQ(again.outcome(), DataFolderLock::Outcome::Held);
}

TEST(DataFolderLock, AFolderItCannotLockInIsUnusable) {
    TempDir dir;
    const fs::path root = dir.path();
    std::ofstream(root / "file") << "not a folder";
    fs::create_directories(root / "linked");
    fs::create_symlink(root / "elsewhere", root / "linked" / DataFolderLock::kFileName);
    struct Case {
        const char* name;
        fs::path folder;
        const char* reason;
    };
    const Case cases[] = {
        {"missing", root / "missing", "No such file or directory"},
        {"a file", root / "file", "it is not a folder"},
        {"its lock file a link", root / "linked", "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolderLock lock(c.folder.string());
        EXPECT_EQ(lock.outcome(), DataFolderLock::Outcome::Unusable);
        EXPECT_NE(lock.reason().find(c.reason), std::string::npos) << lock.reason();
    }
    EXPECT_FALSE(fs::exists(root / "elsewhere"));
}

}  // namespace
