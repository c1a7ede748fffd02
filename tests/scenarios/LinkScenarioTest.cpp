// A link tapped in the game opens in the browser when a player sits at a window, and is only
// logged when the game runs headless. The window is a real one, on a virtual X server.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Menus/Title/TitleScene.h"
#include "helpers/GameProgram.h"
#include "helpers/TempDir.h"

extern char** environ;

namespace {

// A virtual X server for as long as it lives; it picks a free display itself and says which
// when it is ready to be drawn on.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (::pipe(fds) != 0) {
            m_failure = "no pipe";
            return;
        }
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> words = {"Xvfb", "-displayfd", fd,  "-nolisten",
                                          "tcp",  "-screen",    "0", "1024x768x24"};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const int spawned = ::posix_spawnp(&m_pid, "Xvfb", nullptr, nullptr, argv.data(), environ);
        ::close(fds[1]);
        if (spawned != 0) {
            m_pid = -1;
            m_failure = "Xvfb is not installed (" + std::string(std::strerror(spawned)) + ")";
        } else {
            // The display number arrives once the server is up; nothing, if it ends instead.
            std::string number;
            char c;
            while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
            if (number.empty())
                m_failure = "Xvfb did not start";
            else
                m_display = ":" + number;
        }
        ::close(fds[0]);
    }
    ~VirtualDisplay() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Empty when the server could not be had, and failure() says why.
    const std::string& display() const { return m_display; }
    const std::string& failure() const { return m_failure; }

private:
    pid_t m_pid = -1;
    std::string m_display;
    std::string m_failure;
};

// Stands in for the desktop's opener: says what it was asked to open on the game's output,
// which it shares, so the run's output holds it once both have ended.
void writeStandInOpener(const std::string& folder) {
    const std::string path = folder + "/xdg-open";
    std::ofstream(path) << "#!/bin/sh\necho \"stand-in opener: $1\"\n";
    ::chmod(path.c_str(), 0700);
}

// The privacy-policy button of the title, once the splash has handed over.
constexpr const char* kTapPrivacy = "wait 4\ntap 210 743\nwait 0.5\n";

TEST(LinkScenario, ATappedLinkOpensInTheBrowserFromAWindowAndIsLoggedHeadless) {
    TempDir dir;
    std::ofstream(dir.file("script.txt")) << kTapPrivacy;
    writeStandInOpener(dir.path());
    const std::string url = TitleScene::kPrivacyPolicyUrl;
    const std::string opened = "stand-in opener: " + url;

    struct Case {
        const char* name;
        bool window;
        std::string said;
        bool opens;
    };
    const Case cases[] = {
        {"headless", false, "link (headless, not opened): " + url, false},
        {"a window", true, "link opened: " + url, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<VirtualDisplay> display;
        std::string environment = "SDL_AUDIODRIVER=dummy PATH='" + dir.path() + "':\"$PATH\"";
        if (c.window) {
            display.emplace();
            if (display->display().empty()) GTEST_SKIP() << display->failure();
            // SDL loads and unloads the X client libraries itself, so a leak checker cannot tell
            // what they keep from what the game does: the window's run counts none (the headless
            // run goes through the same game code).
            environment += " DISPLAY=" + display->display() +
                           " SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0";
        }
        const ProgramRun run =
            runGame(std::string(c.window ? "" : "--headless ") + "--seed 1 --data-dir '" +
                        dir.file("data") + "' --script '" + dir.file("script.txt") + "'",
                    environment);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(opened) != std::string::npos, c.opens) << run.output;
    }
}

}  // namespace
