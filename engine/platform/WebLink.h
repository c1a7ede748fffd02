#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LinkOutcome {
    Refused,     // failed the checks; nothing was started
    Recorded,    // acceptable, but headless: only recorded
    Opened,      // handed to the desktop's opener
    OpenFailed,  // acceptable, but the opener could not be started
};

struct LinkRequest {
    std::string url;  // as asked (cut to the length limit when longer)
    LinkOutcome outcome;
    std::string reason;  // why it was refused or failed; empty otherwise
};

// Opens web links in the desktop's browser. Only plain https links to a named host pass: no
// user-info, visible ASCII only, at most kMaxLength bytes. The opener is `xdg-open` started
// directly with the link as its one argument; no shell ever sees the link.
//
// Links open only after the host has said there is a desktop (setHeadless(false)); until then
// they are checked and recorded, never started, so tests and headless runs open nothing.
class WebLink {
public:
    // Starts a program from argv (argv[0] is looked up in PATH); true when it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static constexpr size_t kMaxLength = 2048;
    static constexpr size_t kRecordCapacity = 256;

    // True when the link was accepted (opened, or recorded when headless).
    static bool open(const std::string& url);

    // Empty when the link may be opened, otherwise the reason it may not.
    static std::string refusalReason(std::string_view url);

    static void setHeadless(bool headless);
    static bool isHeadless();

    // Replaces how programs are started (empty restores the real one); returns the previous.
    static Launcher setLauncher(Launcher launcher);

    // The latest requests, oldest first, at most kRecordCapacity of them.
    static const std::deque<LinkRequest>& requests();
    static void clearRequests();
};

}  // namespace engine
