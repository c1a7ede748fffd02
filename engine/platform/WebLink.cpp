/*
 * Checks a link, then records it, starts a program with it or turns it away, and keeps a bounded
 * history of the outcomes. WebLink::open runs the text through refusalReason first, so nothing
 * reaches the launcher or the accepted-link log lines unchecked. An accepted link is only recorded
 * while headless; otherwise it goes to the installed launcher, or to spawnProgram when none is
 * installed. The headless flag, launcher, history and started child processes share one State
 * object, made on first use.
 */
#include "engine/platform/WebLink.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

#ifndef __EMSCRIPTEN__
// POSIX leaves the declaration of this variable to the program; spawnProgram passes it on so the
// child inherits the environment.
extern char** environ;
#endif

namespace engine {

namespace {

// Kept in lower case because startsWithIgnoringCase folds only the text it is compared with.
constexpr std::string_view kScheme = "https://";

struct State {
    bool headless = true;
    WebLink::Launcher launcher;
    std::deque<LinkRequest> requests;
#ifndef __EMSCRIPTEN__
    // Children started and not yet waited for; each spawnProgram call first drops those that have
    // ended.
    std::vector<pid_t> children;
#endif
};

State& state() {
    static State s;
    return s;
}

// Folds only A to Z of `text`, independent of locale, so `prefix` must already be lower case. The
// length test comes first because std::equal reads as many characters of `text` as the prefix has.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
    });
}

bool isAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// True for an empty text as well, so callers that need at least one character test for that
// themselves.
bool allOf(std::string_view text, bool (*accept)(char)) {
    return std::all_of(text.begin(), text.end(), accept);
}

// Host and port of an authority without user-info; an empty string when they are acceptable.
std::string checkHostAndPort(std::string_view authority) {
    // The authority must not be empty, since front() is read at once; refusalReason turns an empty
    // one away before calling. `rest` is what follows the host: nothing, or a colon and a port.
    std::string_view host;
    std::string_view rest;
    // Brackets are handled apart because an IPv6 address holds colons itself, and the first colon
    // would otherwise be taken for the start of the port.
    if (authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return "unclosed bracket in the host";
        host = authority.substr(1, close - 1);
        rest = authority.substr(close + 1);
        if (host.empty()) return "no host";
        if (!allOf(host, [](char c) { return isHex(c) || c == ':' || c == '.'; }))
            return "bad address in brackets";
    } else {
        size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : authority.substr(colon);
        if (host.empty()) return "no host";
        if (!allOf(host, [](char c) { return isAlnum(c) || c == '-' || c == '.'; }))
            return "the host has a character a host name cannot have";
    }
    if (rest.empty()) return {};
    // For "host:8080" the rest is ":8080" and the port "8080". A lone colon is refused, and so is
    // anything but a colon after a closing bracket.
    std::string_view port = rest.substr(1);
    if (rest.front() != ':' || port.empty() || port.size() > 5 ||
        !allOf(port, [](char c) { return c >= '0' && c <= '9'; }))
        return "bad port";
    return {};
}

// A short, printable form of a link for the log, whatever bytes it holds.
std::string excerpt(std::string_view url) {
    constexpr size_t kShown = 96;
    std::string out;
    for (size_t i = 0; i < url.size() && i < kShown; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            // Four characters, such as \x0a for a newline, and the terminating zero. Escaping
            // keeps a refused link from breaking the log line or sending control codes to a
            // terminal.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    if (url.size() > kShown) out += "...";
    return out;
}

#ifdef __EMSCRIPTEN__
// In the page, the link (the last word) opens in a tab of its own, cut off from the game's.
bool spawnProgram(const std::vector<std::string>& argv) {
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, argv.back().c_str());
    return true;
}
#else
void reapFinishedChildren() {
    // waitpid gives 0 while a child still runs, which keeps it in the list. The child's pid means
    // it has ended and is now collected, and -1 that there is nothing to wait for; both drop the
    // entry. Without this, finished openers would stay behind as zombies.
    std::erase_if(state().children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Starts argv[0] from PATH with the rest as its arguments, directly, with default signal
// handling and nothing blocked.
bool spawnProgram(const std::vector<std::string>& argv) {
    reapFinishedChildren();
    // The pointers borrow the strings in `argv`, which outlive the call, and the list must end in
    // a null pointer.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    // A blocked signal stays blocked and an ignored one stays ignored in a started program, so
    // both are reset. The two settings take effect only through the flags set below.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, &attributes, args.data(), environ);
    posix_spawnattr_destroy(&attributes);
    // posix_spawnp returns the error number itself instead of setting errno. Success means only
    // that the program started; its exit status is never looked at.
    if (rc != 0) {
        ENGINE_LOG_WARN("could not start %s: %s", args[0], std::strerror(rc));
        return false;
    }
    state().children.push_back(pid);
    return true;
}
#endif

void record(std::string_view url, LinkOutcome outcome, std::string reason) {
    auto& requests = state().requests;
    // A refused link can be longer than the limit, so it is cut here to bound the memory the
    // history holds.
    requests.push_back(
        {std::string(url.substr(0, WebLink::kMaxLength)), outcome, std::move(reason)});
    while (requests.size() > WebLink::kRecordCapacity) requests.pop_front();
}

}  // namespace

std::string WebLink::refusalReason(std::string_view url) {
    if (url.empty()) return "empty link";
    if (url.size() > kMaxLength) return "longer than " + std::to_string(kMaxLength) + " bytes";
    for (size_t i = 0; i < url.size(); ++i) {
        // The cast matters: where char is signed, bytes from 0x80 up would be negative and print
        // wrongly. Space counts as not visible, so 0x21 to 0x7e pass.
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (c <= 0x20 || c >= 0x7f) {
            char reason[64];
            std::snprintf(reason, sizeof reason, "byte 0x%02x at offset %zu is not visible ASCII",
                          c, i);
            return reason;
        }
    }
    if (!startsWithIgnoringCase(url, kScheme)) return "not an https link";
    std::string_view rest = url.substr(kScheme.size());
    // The authority ends at the first slash, question mark or hash, or with the text when there is
    // none: "host:8080/a?b" gives "host:8080". An @ further along is therefore allowed.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty()) return "no host";
    if (authority.find('@') != std::string_view::npos) return "user-info in the link";
    return checkHostAndPort(authority);
}

bool WebLink::open(const std::string& url) {
    std::string reason = refusalReason(url);
    if (!reason.empty()) {
        ENGINE_LOG_WARN("link refused (%s): %s", reason.c_str(), excerpt(url).c_str());
        record(url, LinkOutcome::Refused, std::move(reason));
        return false;
    }
    if (state().headless) {
        ENGINE_LOG_INFO("link (headless, not opened): %s", url.c_str());
        record(url, LinkOutcome::Recorded, {});
        return true;
    }
    // Mixing a stored launcher with a fresh one makes this a temporary copy, which the reference
    // keeps alive. A launcher that calls setLauncher while running thus does not destroy itself.
    const Launcher& launch = state().launcher ? state().launcher : Launcher(spawnProgram);
    if (!launch({"xdg-open", url})) {
        record(url, LinkOutcome::OpenFailed, "xdg-open could not be started");
        return false;
    }
    ENGINE_LOG_INFO("link opened: %s", url.c_str());
    record(url, LinkOutcome::Opened, {});
    return true;
}

void WebLink::setHeadless(bool headless) {
    state().headless = headless;
}

bool WebLink::isHeadless() {
    return state().headless;
}

WebLink::Launcher WebLink::setLauncher(Launcher launcher) {
    // After the swap the parameter holds the previous launcher, which is empty if spawnProgram was
    // in use.
    std::swap(launcher, state().launcher);
    return launcher;
}

const std::deque<LinkRequest>& WebLink::requests() {
    return state().requests;
}

void WebLink::clearRequests() {
    state().requests.clear();
}

}  // namespace engine
