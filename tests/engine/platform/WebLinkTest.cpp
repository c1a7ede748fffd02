#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/WebLink.h"
#include "support/LogCapture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class WebLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        WebLink::clearRequests();
        WebLink::setHeadless(false);
        m_savedLauncher = WebLink::setLauncher([this](const std::vector<std::string>& argv) {
            m_launched.push_back(argv);
            return m_launchSucceeds;
        });
    }
    void TearDown() override {
        WebLink::setLauncher(m_savedLauncher);
        WebLink::setHeadless(true);
        WebLink::clearRequests();
    }

    WebLink::Launcher m_savedLauncher;
    std::vector<std::vector<std::string>> m_launched;
    bool m_launchSucceeds = true;
};

const std::string kHost = "https://example.com/";

TEST_F(WebLinkTest, RefusedLinksLogStartNothingAndReturnFalse) {
    struct Case {
        std::string url;
        const char* why;  // part of the logged reason
    };
    const Case cases[] = {
        {"", "empty"},
        {"http://example.com/", "not an https link"},
        {"ftp://example.com/", "not an https link"},
        {"file:///etc/passwd", "not an https link"},
        {"javascript:alert(1)", "not an https link"},
        {"example.com", "not an https link"},
        {"https://", "no host"},
        {"https:///path", "no host"},
        {"https://?q=1", "no host"},
        {"https://:443/", "no host"},
        {"https://user@example.com/", "user-info"},
        {"https://user:secret@example.com/", "user-info"},
        {"https://example.com@evil.test/", "user-info"},
        {"https://exa mple.com/", "not visible ASCII"},
        {kHost + "a b", "not visible ASCII"},
        {kHost + "\n", "not visible ASCII"},
        {kHost + "\t", "not visible ASCII"},
        {kHost + "\x01", "not visible ASCII"},
        {kHost + "\x7f", "not visible ASCII"},
        {kHost + std::string("a\0b", 3), "not visible ASCII"},
        {kHost + "caf\xc3\xa9", "not visible ASCII"},
        {kHost + std::string(WebLink::kMaxLength + 1 - kHost.size(), 'a'), "longer than 2048"},
        {"https://example.com;id/", "a host name cannot have"},
        {"https://$(id).example.com/", "a host name cannot have"},
        {"https://`id`/", "a host name cannot have"},
        {"https://example.com\\@evil.test/", "user-info"},
        {"https://example.com:99999999/", "bad port"},
        {"https://example.com:/", "bad port"},
        {"https://example.com:80a/", "bad port"},
        {"https://[::1/", "unclosed bracket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        LogCapture log;
        WebLink::clearRequests();
        EXPECT_FALSE(WebLink::open(c.url));
        EXPECT_EQ(log.countContaining("link refused"), 1u);
        EXPECT_EQ(log.countContaining(c.why), 1u);
        ASSERT_EQ(WebLink::requests().size(), 1u);
        EXPECT_EQ(WebLink::requests().back().outcome, LinkOutcome::Refused);
    }
    EXPECT_TRUE(m_launched.empty());
}

TEST_F(WebLinkTest, AcceptedLinksGoToTheOpenerAsOneArgumentUntouched) {
    const std::string urls[] = {
        "https://example.com",
        "HTTPS://Example.COM/Path",
        "https://a.b-c.example:8443/x?y=1&z=2#frag",
        "https://[2001:db8::1]/",
        kHost + "p%20q",
        // Shell metacharacters in the path are legal in a link and must reach the opener as
        // plain characters of its single argument.
        kHost + ";id;$(id)`id`|&&<>'\"\\*?~!{}",
        kHost + std::string(WebLink::kMaxLength - kHost.size(), 'a'),
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        EXPECT_EQ(WebLink::refusalReason(url), "");
        EXPECT_TRUE(WebLink::open(url));
        ASSERT_FALSE(m_launched.empty());
        EXPECT_EQ(m_launched.back(), (std::vector<std::string>{"xdg-open", url}));
        EXPECT_EQ(WebLink::requests().back().outcome, LinkOutcome::Opened);
    }
    EXPECT_EQ(m_launched.size(), std::size(urls));
}

TEST_F(WebLinkTest, HeadlessRecordsWithoutStarting) {
    WebLink::setHeadless(true);
    EXPECT_TRUE(WebLink::open("https://example.com/store"));
    EXPECT_FALSE(WebLink::open("http://example.com/store"));
    EXPECT_TRUE(m_launched.empty());
    ASSERT_EQ(WebLink::requests().size(), 2u);
    EXPECT_EQ(WebLink::requests()[0].url, "https://example.com/store");
    EXPECT_EQ(WebLink::requests()[0].outcome, LinkOutcome::Recorded);
    EXPECT_EQ(WebLink::requests()[1].outcome, LinkOutcome::Refused);
}

TEST_F(WebLinkTest, OpenerThatCannotStartIsAFailure) {
    m_launchSucceeds = false;
    EXPECT_FALSE(WebLink::open("https://example.com/"));
    EXPECT_EQ(WebLink::requests().back().outcome, LinkOutcome::OpenFailed);
}

TEST_F(WebLinkTest, RecordKeepsOnlyTheLatestAndCutsOverlongLinks) {
    LogCapture log;
    WebLink::open(kHost + std::string(5000, 'a'));
    EXPECT_EQ(WebLink::requests().back().url.size(), WebLink::kMaxLength);
    for (size_t i = 0; i < WebLink::kRecordCapacity + 3; ++i)
        WebLink::open(kHost + std::to_string(i));
    ASSERT_EQ(WebLink::requests().size(), WebLink::kRecordCapacity);
    EXPECT_EQ(WebLink::requests().front().url, kHost + "3");
}

// Sets PATH for one scope.
class ScopedPath {
public:
    explicit ScopedPath(const std::string& value) : m_old(::getenv("PATH")) {
        ::setenv("PATH", value.c_str(), 1);
    }
    ~ScopedPath() { ::setenv("PATH", m_old.c_str(), 1); }

private:
    std::string m_old;
};

// The real opener: a stand-in xdg-open first in PATH writes out the arguments it was given.
// Had the link passed through a shell, the substitutions in it would have created files.
TEST_F(WebLinkTest, RealSpawnPassesTheLinkToNoShell) {
    WebLink::setLauncher(nullptr);
    char pattern[] = "/tmp/pelorin-link-XXXXXX";
    fs::path dir = ::mkdtemp(pattern);
    fs::path argsFile = dir / "args";
    fs::path opener = dir / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << argsFile.string()
                          << "'\n";
    fs::permissions(opener, fs::perms::owner_all);

    fs::path pwned = dir / "pwned";
    std::string url = "https://example.com/$(touch${IFS}" + pwned.string() + ")`touch${IFS}" +
                      pwned.string() + "`;touch${IFS}" + pwned.string();
    ASSERT_EQ(WebLink::refusalReason(url), "");
    {
        ScopedPath path(dir.string() + ":/usr/bin:/bin");
        ASSERT_TRUE(WebLink::open(url));
    }
    int status = 0;
    ASSERT_GT(::waitpid(-1, &status, 0), 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::stringstream written;
    written << std::ifstream(argsFile).rdbuf();
    EXPECT_EQ(written.str(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(pwned));
    fs::remove_all(dir);
}

}  // namespace
