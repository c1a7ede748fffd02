/*
 * Turns script text into a list of checked commands. Each line loses its comment, is split into
 * words, matched against a table of commands and converted argument by argument; the first fault
 * ends the parse with no script. One touch tracker lives through the whole parse, so a line is
 * judged by the lines before it. Reading from a file adds checks on its type and size, then takes
 * the same path.
 */
#include "host/ScriptParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/data/FloatReading.h"
#include "engine/data/QuotedText.h"
#include "host/KeyNames.h"

namespace host {

namespace {

constexpr double kMaxSeconds = 86400;
constexpr int kMaxTouchId = 999;
// A name of exactly this length still passes.
constexpr size_t kMaxNameLength = 100;
// Far beyond any screen, yet well inside float range.
constexpr double kMaxCoordinate = 1e6;

// For a host command, word holds both words with one space between, and argCount leaves both out.
struct CommandRule {
    const char* word;
    ScriptOp op;
    const char* usage;  // the arguments, for messages
    size_t argCount;
};

// A new command needs a row here and a case in command(). The argument count given here is what
// lets that switch index the words without checking.
const CommandRule kCommands[] = {
    {"wait", ScriptOp::Wait, "SECONDS", 1},
    {"tap", ScriptOp::Tap, "X Y", 2},
    {"down", ScriptOp::Down, "ID X Y", 3},
    {"move", ScriptOp::Move, "ID X Y", 3},
    {"up", ScriptOp::Up, "ID X Y", 3},
    {"drag", ScriptOp::Drag, "X1 Y1 X2 Y2 SECONDS", 5},
    {"screenshot", ScriptOp::Screenshot, "NAME", 1},
    {"quit", ScriptOp::Quit, "", 0},
    {"host addCoins", ScriptOp::AddCoins, "N FLAG", 2},
    {"host setVolume", ScriptOp::SetVolume, "V", 1},
    {"host showPrestitial", ScriptOp::ShowPrestitial, "", 0},
    {"key", ScriptOp::Key, "NAME", 1},
};

std::vector<std::string> tokens(std::string_view line) {
    // A '#' cuts the line even inside a word: "tap 10 20#x" reads as tap, 10, 20. Without one,
    // find gives npos and the line stays whole.
    line = line.substr(0, line.find('#'));
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    // Splitting on white space also drops the '\r' of a Windows line end.
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// A word of the script as an error message shows it: a word can be megabytes long or hold
// terminal escapes.
std::string shown(const std::string& word) {
    return engine::quotedForLog(word, '\'');
}

// Thrown inside one line's parsing only, turned into "FILE:LINE: message" by the loop.
struct LineError {
    std::string message;
};

double number(const std::string& text, const char* what) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = engine::readFloat(text.data(), end, value);
    // The whole word must be used up. NaN has to be refused here, because it compares false with
    // everything and would pass the range checks of the callers.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        throw LineError{"bad number " + shown(text) + " for " + what};
    return value;
}

double seconds(const std::string& text) {
    double s = number(text, "SECONDS");
    // Both ends are allowed, so "wait 0" is valid. The limit goes through int in the message to
    // print as 86400, without decimals.
    if (s < 0 || s > kMaxSeconds)
        throw LineError{"SECONDS must be from 0 to " + std::to_string(int(kMaxSeconds)) + ", got " +
                        shown(text)};
    return s;
}

int touchId(const std::string& text) {
    // from_chars accepts a minus sign, so "-1" parses and is turned away by the range check
    // instead.
    int id = -1;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, id);
    if (ec != std::errc() || ptr != end || id < 0 || id > kMaxTouchId)
        throw LineError{"bad touch ID " + shown(text) + " (a whole number from 0 to " +
                        std::to_string(kMaxTouchId) + ")"};
    return id;
}

// The host entries take 32-bit integers, so nothing wider gets through.
int32_t int32(const std::string& text, const char* what) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Negative values pass; 2147483648 is one too many and comes back as an out-of-range error in
    // ec.
    if (ec != std::errc() || ptr != end)
        throw LineError{"bad number " + shown(text) + " for " + what +
                        " (a whole number that fits in 32 bits)"};
    return value;
}

bool flag(const std::string& text) {
    if (text == "1") return true;
    if (text == "0") return false;
    throw LineError{"bad FLAG " + shown(text) + " (0 or 1)"};
}

float coordinate(const std::string& text, const char* what) {
    double v = number(text, what);
    // Checked as a double, before narrowing to float. Negative points are allowed, down to
    // -1000000.
    if (std::abs(v) > kMaxCoordinate)
        throw LineError{std::string(what) + " must be within +-" +
                        std::to_string(int(kMaxCoordinate)) + ", got " + shown(text)};
    return float(v);
}

engine::Vec2 point(const std::string& x, const std::string& y, const char* xName,
                   const char* yName) {
    // Braces evaluate left to right, so when both are wrong the message is about the first. The
    // names let a drag say whether X1 or X2 was at fault.
    return {coordinate(x, xName), coordinate(y, yName)};
}

// Names become file names inside the screenshot folder, so nothing that could leave it.
void checkScreenshotName(const std::string& name) {
    // Barring a leading dot rules out "." and "..", and the letters allowed below include no
    // slash; "a..b" passes.
    bool ok = !name.empty() && name.size() <= kMaxNameLength && name[0] != '.';
    for (char c : name)
        ok = ok && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == '.');
    if (!ok)
        throw LineError{"bad screenshot name " + shown(name) +
                        " (letters, digits, '_', '-' and '.', not first)"};
}

// Follows which touches are down in script order, while parsing. A script may end with touches
// still down, as nothing checks for that at the end.
class TouchTracker {
public:
    void down(int id) {
        // insert reports whether the ID was new, so the test and the record are one step.
        if (!m_down.insert(id).second)
            throw LineError{"touch " + std::to_string(id) + " is already down"};
    }
    void needDown(int id) const {
        if (!m_down.count(id)) throw LineError{"touch " + std::to_string(id) + " is not down"};
    }
    void up(int id) {
        needDown(id);
        m_down.erase(id);
    }
    // Checks without recording, because a tap or a drag lifts its own touch: "down 0 5 5" followed
    // by a tap is an error, while two taps in a row are fine.
    void needUp(int id) const {
        if (m_down.count(id)) throw LineError{"touch " + std::to_string(id) + " is already down"};
    }

private:
    std::set<int> m_down;
};

// Expects at least one word; parse skips blank lines before calling.
ScriptCommand command(const std::vector<std::string>& words, TouchTracker& touches) {
    const bool hostLine = words[0] == "host";
    if (hostLine && words.size() < 2) throw LineError{"host needs a command name"};
    const std::string word = hostLine ? "host " + words[1] : words[0];
    // "host addCoins 50 1" has four words, two of them the name, so two arguments are given and
    // the first is words[2]. In other commands the first is words[1].
    const size_t given = words.size() - (hostLine ? 2 : 1);
    ScriptCommand c;
    const CommandRule* rule = nullptr;
    for (const auto& s : kCommands)
        if (word == s.word) rule = &s;
    if (!rule) throw LineError{"unknown command " + shown(word)};
    // Must come before the switch, which relies on the count. "tap 5" gives "tap takes 2 arguments
    // (X Y), got 1".
    if (given != rule->argCount)
        throw LineError{std::string(rule->word) + " takes " + std::to_string(rule->argCount) +
                        " argument" + (rule->argCount == 1 ? "" : "s") +
                        (rule->argCount ? std::string(" (") + rule->usage + ")" : "") + ", got " +
                        std::to_string(given)};
    c.op = rule->op;
    switch (c.op) {
        case ScriptOp::Wait:
            c.seconds = seconds(words[1]);
            break;
        case ScriptOp::Tap:
            // Tap and drag count as touch 0, so they clash with a script that holds that ID down;
            // other IDs may stay down meanwhile.
            touches.needUp(0);
            c.point = point(words[1], words[2], "X", "Y");
            break;
        case ScriptOp::Down:
        case ScriptOp::Move:
        case ScriptOp::Up:
            c.touchId = touchId(words[1]);
            c.point = point(words[2], words[3], "X", "Y");
            if (c.op == ScriptOp::Down) touches.down(c.touchId);
            if (c.op == ScriptOp::Move) touches.needDown(c.touchId);
            if (c.op == ScriptOp::Up) touches.up(c.touchId);
            break;
        case ScriptOp::Drag:
            touches.needUp(0);
            c.point = point(words[1], words[2], "X1", "Y1");
            c.target = point(words[3], words[4], "X2", "Y2");
            c.seconds = seconds(words[5]);
            break;
        case ScriptOp::Screenshot:
            checkScreenshotName(words[1]);
            c.name = words[1];
            break;
        case ScriptOp::AddCoins:
            c.value = int32(words[2], "N");
            c.flag = flag(words[3]);
            break;
        case ScriptOp::SetVolume:
            c.value = int32(words[2], "V");
            break;
        case ScriptOp::Key: {
            auto key = keyNamed(words[1]);
            if (!key)
                throw LineError{"unknown key " + shown(words[1]) + " (" + keyNameList() + ")"};
            c.key = *key;
            break;
        }
        case ScriptOp::Quit:
        case ScriptOp::ShowPrestitial:
            break;
    }
    return c;
}

}  // namespace

ScriptParseResult ScriptParser::parse(std::string_view text, const std::string& fileName) {
    Script script{fileName, {}};
    TouchTracker touches;
    int lineNumber = 0;
    for (size_t pos = 0; pos < text.size();) {
        // Counted before blank and comment lines are skipped, so messages carry the line number an
        // editor shows.
        ++lineNumber;
        // The last line may lack a newline: npos is then cut to the text's size, and pos ends one
        // past it, which stops the loop.
        size_t eol = std::min(text.find('\n', pos), text.size());
        std::vector<std::string> words = tokens(text.substr(pos, eol - pos));
        pos = eol + 1;
        if (words.empty()) continue;
        try {
            ScriptCommand c = command(words, touches);
            c.line = lineNumber;
            script.commands.push_back(std::move(c));
        } catch (const LineError& e) {
            // Commands read so far are dropped with the script. Empty text is no error and gives a
            // script without commands.
            return {std::nullopt, fileName + ":" + std::to_string(lineNumber) + ": " + e.message};
        }
    }
    return {std::move(script), {}};
}

ScriptParseResult ScriptParser::parseFile(const std::string& path) {
    auto cannotRead = [&path](const std::string& why) {
        return ScriptParseResult{std::nullopt, path + ": cannot read the script (" + why + ")"};
    };
    // Only a plain file: a folder reads as nothing useful, and a device such as /dev/zero never
    // ends.
    std::error_code error;
    // The error_code form reports failure without throwing. Links are followed, so a link to a
    // plain file is accepted.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) return cannotRead("no such file");
    if (!std::filesystem::is_regular_file(status)) return cannotRead("not a plain file");
    const std::string tooBig = "larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
    const uintmax_t size = std::filesystem::file_size(path, error);
    // If the size cannot be told, reading goes on and the check after it decides.
    if (!error && size > kMaxScriptBytes) return cannotRead(tooBig);
    std::ifstream in(path, std::ios::binary);
    if (!in) return cannotRead("cannot be opened");
    // At most one byte past the bound, so a file growing meanwhile cannot make the read endless.
    std::string content(static_cast<size_t>(error ? kMaxScriptBytes : size) + 1, '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    // Asking for one byte more than expected normally hits the end and sets failbit, so only
    // badbit counts as a failure; gcount gives the true length.
    if (in.bad()) return cannotRead("a read failed");
    content.resize(static_cast<size_t>(in.gcount()));
    // Catches a file that grew past the bound after it was measured. Exactly 16 MiB is still
    // accepted.
    if (content.size() > kMaxScriptBytes) return cannotRead(tooBig);
    return parse(content, path);
}

}  // namespace host
