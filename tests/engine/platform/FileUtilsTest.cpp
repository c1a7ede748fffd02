/*
 * Checks how names are joined to the resource root, how files are read and which folder is used
 * for writing. The fixture builds a small resource tree in a temporary folder, points the shared
 * FileUtils at it and collects log lines in m_log, so a test can compare both the answer and the
 * number of lines logged. Since the instance, the log sink and the environment belong to the whole
 * process, whatever a test changes is put back afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // Copied into a string because the text getenv points to may change with the setenv below.
        // An unset variable leaves m_old empty, which is not the same as one set to "".
        if (const char* old = std::getenv(name)) m_old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, as mkdtemp replaces the six X characters in place.
        char pattern[] = "/tmp/pelorin-files-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        writeFile(m_dir / "res/a.txt", "hello");
        writeFile(m_dir / "res/sub/b.bin", std::string("x\0y\n\xff", 5));
        writeFile(m_dir / "res/bom.txt", "\xEF\xBB\xBFtext");
        writeFile(m_dir / "res/empty.txt", "");
        m_savedRoot = files()->getResourceRoot();
        files()->setResourceRoot((m_dir / "res").string());
        m_savedSink =
            setLogSink([this](LogLevel, const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        // The test's sink captures this fixture, so it has to go before the fixture does. The
        // folder is removed last, once the shared instance no longer points into it.
        setLogSink(m_savedSink);
        files()->setResourceRoot(m_savedRoot);
        files()->setWritablePath("");
        fs::remove_all(m_dir);
    }
    static FileUtils* files() { return FileUtils::getInstance(); }
    std::string root() const { return (m_dir / "res").string() + "/"; }

    fs::path m_dir;
    std::string m_savedRoot;
    LogSink m_savedSink;
    std::vector<std::string> m_log;
};

TEST_F(FileUtilsTest, RefusesNamesThatLeaveTheRoot) {
    // "sub/.." would come out at the root itself and is still expected to be refused. The last
    // name is given its length, 7, so that the zero byte and the x after it are part of the
    // string.
    const std::string names[] = {
        "", "/etc/passwd", "..", "../a.txt", "a/../../b", "sub/..", std::string("a.txt\0x", 7),
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        m_log.clear();
        EXPECT_EQ(files()->fullPath(name), "");
        EXPECT_EQ(files()->getFileData(name), "");
        EXPECT_FALSE(files()->isFileExist(name));
        // One line for each of the three calls, none doubled by the read.
        EXPECT_EQ(m_log.size(), 3u);
    }
}

TEST_F(FileUtilsTest, JoinsAcceptedNamesToTheRoot) {
    // Dots count only when they make up a whole path component: "a..b" and "..hidden" are ordinary
    // names. The result is plain joining, so "./a.txt" keeps its "./".
    for (const char* name : {"a.txt", "./a.txt", "sub/b.bin", "a..b", "..hidden", "sub/./x"}) {
        EXPECT_EQ(files()->fullPath(name), root() + name);
    }
    EXPECT_TRUE(m_log.empty());
}

TEST_F(FileUtilsTest, ReadsWholeFilesByteForByte) {
    EXPECT_EQ(files()->getFileData("a.txt"), "hello");
    EXPECT_EQ(files()->getFileData("sub/b.bin"), std::string("x\0y\n\xff", 5));
    EXPECT_EQ(files()->getFileData("bom.txt"), "\xEF\xBB\xBFtext");
    EXPECT_EQ(files()->getStringFromFile("bom.txt"), "text");
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "hello");
    EXPECT_TRUE(m_log.empty());
}

TEST_F(FileUtilsTest, MissingFilesAndFoldersGiveEmptyDataAndOneLine) {
    for (const char* name : {"missing.txt", "sub", "sub/missing/deeper"}) {
        SCOPED_TRACE(name);
        m_log.clear();
        EXPECT_FALSE(files()->isFileExist(name));
        EXPECT_EQ(files()->getFileData(name), "");
        EXPECT_EQ(files()->readFile(name), std::nullopt);
        // Three calls but two lines: unlike a refused name, a missing one is not logged by all
        // three.
        EXPECT_EQ(m_log.size(), 2u);
    }
    EXPECT_TRUE(files()->isFileExist("sub/b.bin"));
    // An empty file is a present but empty string, which readFile tells apart from the nullopt of
    // a missing file.
    EXPECT_EQ(files()->readFile("empty.txt"), std::optional<std::string>(""));
}

TEST_F(FileUtilsTest, RootGetsATrailingSlashAndDefaultsBesideTheBinary) {
    files()->setResourceRoot((m_dir / "res/").string());
    EXPECT_EQ(files()->getResourceRoot(), root());
    files()->setResourceRoot("");
    const std::string& defaultRoot = files()->getResourceRoot();
    // Asserted first, as equivalent throws when neither path exists.
    ASSERT_TRUE(defaultRoot.ends_with("/Resources/"));
    EXPECT_TRUE(fs::equivalent(defaultRoot, PELORIN_RESOURCES_DIR));
}

TEST_F(FileUtilsTest, WritablePathIsCreatedOwnerOnly) {
    files()->setWritablePath((m_dir / "data/deep").string());
    std::string dir = files()->getWritablePath();
    EXPECT_EQ(dir, (m_dir / "data/deep").string() + "/");
    struct stat info {};
    ASSERT_EQ(::stat(dir.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(FileUtilsTest, WritablePathThatCannotBeAFolderGivesEmpty) {
    files()->setWritablePath((m_dir / "res/a.txt").string());
    EXPECT_EQ(files()->getWritablePath(), "");
    // Nothing can be created below a regular file, so this fails as the file itself did, with one
    // log line for each attempt.
    files()->setWritablePath((m_dir / "res/a.txt/below").string());
    EXPECT_EQ(files()->getWritablePath(), "");
    EXPECT_EQ(m_log.size(), 2u);
}

TEST_F(FileUtilsTest, DefaultWritablePathFollowsXdgThenHome) {
    const std::string xdg = (m_dir / "xdg").string();
    const std::string home = (m_dir / "home").string();
    struct Case {
        const char* xdg;
        std::string expected;
    } cases[] = {
        {xdg.c_str(), xdg + "/pelorin/"},
        {nullptr, home + "/.local/share/pelorin/"},
        {"", home + "/.local/share/pelorin/"},
        {"relative/dir", home + "/.local/share/pelorin/"},
    };
    // HOME leads into the temporary folder for all the cases, so the fallback never touches the
    // real home folder.
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
        // The folder has to be worked out anew on each call, since one shared instance answers for
        // four environments. An unset, an empty and a relative XDG_DATA_HOME all fall back to
        // HOME.
        EXPECT_EQ(files()->getWritablePath(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

}  // namespace
