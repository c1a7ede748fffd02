/*
 * Turns the command line into a HostOptions value, or into one error line for the first thing
 * wrong. A single table of rules is behind it: the parser looks up each argument there, collects
 * as many values as the rule takes and hands them to its setter, and the usage text prints the
 * same rows as help. A setter returns an empty string for success and the message otherwise. Rules
 * about which options go together are checked after the last argument, so the order on the command
 * line does not matter to them.
 */
#include "host/HostOptions.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <tuple>

#include "App/GameTypes.h"
#include "App/Utilities.h"
#include "host/KeyNames.h"

namespace host {

namespace {

constexpr int kMaxFrameSide = 16384;

// A whole unsigned decimal number in [minimum, maximum], nothing before or after it.
template <typename T>
std::optional<T> parseUnsigned(const std::string& text, T minimum, T maximum) {
    // from_chars would read a minus for a signed T, so '-5' is stopped here, whatever the minimum.
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // ptr short of end means something follows the digits, as in '12x'. A number too big for T
    // sets ec, such as 18446744073709551616 for 64 bits.
    if (ec != std::errc() || ptr != end || value < minimum || value > maximum) return std::nullopt;
    return value;
}

// "WIDTHxHEIGHT", each side a whole number from 1 to kMaxFrameSide.
std::optional<std::pair<int, int>> parseSize(const std::string& value) {
    // Splits at the first x: '1024x768' gives 1024 and 768, while '1x2x3' leaves '2x3' for the
    // height and fails.
    auto x = value.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto w = parseUnsigned<int>(value.substr(0, x), 1, kMaxFrameSide);
    auto h = parseUnsigned<int>(value.substr(x + 1), 1, kMaxFrameSide);
    if (!w || !h) return std::nullopt;
    return std::pair{*w, *h};
}

std::string badSize(const char* name, const std::string& value) {
    return std::string(name) + " wants WIDTHxHEIGHT with each side from 1 to " +
           std::to_string(kMaxFrameSide) + ", got '" + value + "'";
}

std::string setSize(HostOptions& o, const std::string& value) {
    auto size = parseSize(value);
    if (!size) return badSize("--size", value);
    std::tie(o.frameWidth, o.frameHeight) = *size;
    // Tells a size that was asked for from the default one, even when the numbers are the same.
    o.frameSizeGiven = true;
    return {};
}

std::string setWindowed(HostOptions& o, const std::string& value) {
    auto size = parseSize(value);
    if (!size) return badSize("--windowed", value);
    std::tie(o.windowWidth, o.windowHeight) = *size;
    return {};
}

std::string setFrames(HostOptions& o, const std::string& value) {
    // 0 is refused: FrameDriver would count such a limit as already reached and step no frame.
    auto n = parseUnsigned<uint64_t>(value, 1, std::numeric_limits<uint64_t>::max());
    if (!n) return "--frames wants a whole number of at least 1, got '" + value + "'";
    o.frames = *n;
    return {};
}

std::string setSeed(HostOptions& o, const std::string& value) {
    auto n = parseUnsigned<uint64_t>(value, 0, std::numeric_limits<uint64_t>::max());
    if (!n) return "--seed wants a whole number of 0 or more (64 bits), got '" + value + "'";
    // GameRun tests whether the field holds a value, so 0 counts as a real seed.
    o.seed = *n;
    return {};
}

// A folder or file name option: anything but empty.
std::function<std::string(HostOptions&, const std::string&)> setText(
    const char* name, std::string HostOptions::*field) {
    // Only the pointer to the name is captured, so the text must outlive the returned function;
    // the table passes string literals.
    return [name, field](HostOptions& o, const std::string& value) -> std::string {
        if (value.empty()) return std::string(name) + " wants a non-empty value";
        o.*field = value;
        return {};
    };
}

std::string setStart(HostOptions& o, const std::string& value) {
    if (value != "play") return "--start wants 'play', got '" + value + "'";
    o.startPlay = true;
    return {};
}

// girl1..girl3 or boy1..boy3: the ex's gender and look.
std::string setEx(HostOptions& o, const std::string& value) {
    const bool girl = value.rfind("girl", 0) == 0;
    const bool boy = value.rfind("boy", 0) == 0;
    // Cuts off the prefix: 'boy2' leaves '2' and ends as gender 1, look 2. With neither prefix the
    // cut is at the very end, which leaves nothing and fails the length test below.
    const std::string digit = value.substr(girl ? 4 : boy ? 3 : value.size());
    if ((girl || boy) && digit.size() == 1 && digit[0] >= '1' && digit[0] <= '3') {
        o.exGender = girl ? 2 : 1;
        o.exLook = digit[0] - '0';
        return {};
    }
    return "--ex wants girl1, girl2, girl3, boy1, boy2 or boy3, got '" + value + "'";
}

std::string setWeapon(HostOptions& o, const std::string& value) {
    for (int w = 0; w < kWeaponCount; ++w) {
        if (Utilities::convertWeaponTypeToString(w) == value) {
            o.startWeapon = w;
            return {};
        }
    }
    // The list comes from the same conversion the match uses, so the message names exactly the
    // words that are accepted.
    std::string words;
    for (int w = 0; w < kWeaponCount; ++w)
        words += (w ? ", " : "") + Utilities::convertWeaponTypeToString(w);
    return "--weapon wants one of " + words + "; got '" + value + "'";
}

using ApplyOne = std::function<std::string(HostOptions&, const std::string&)>;
using ApplyMany = std::function<std::string(HostOptions&, const std::vector<std::string>&)>;

// How many values an option takes, told by the first of them.
using CountValues = std::function<size_t(const std::string& first)>;

// One row of the table. The constructor lets a row leave out the last two parts, which only an
// option with several values needs.
struct OptionRule {
    OptionRule(const char* name_, const char* valueName_, const char* help_, ApplyOne apply_,
               CountValues countValues_ = {}, ApplyMany applyMany_ = {})
        : name(name_),
          valueName(valueName_),
          help(help_),
          apply(std::move(apply_)),
          countValues(std::move(countValues_)),
          applyMany(std::move(applyMany_)) {}

    // Asked only for rules with a valueName; a switch takes no value and never gets here.
    size_t valueCount(const std::string& first) const {
        return countValues ? countValues(first) : 1;
    }

    const char* name;
    const char* valueName;  // null: a switch without a value
    const char* help;
    // Empty in a rule that has applyMany, so the parser must test for applyMany first.
    ApplyOne apply;
    // An option that takes several values gets them all in applyMany instead.
    CountValues countValues;
    ApplyMany applyMany;
};

std::string setPreview(HostOptions& o, const std::vector<std::string>& values) {
    // On failure the parser's own error text is passed on and o.preview stays as it was.
    PreviewRequestResult parsed = parsePreviewRequest(values);
    if (!parsed.request) return parsed.error;
    o.preview = *parsed.request;
    return {};
}

const std::vector<OptionRule>& optionRules() {
    // Built on the first call and kept until the program ends, so the pointers findRule gives out
    // stay valid. The help lists the rows in this order.
    static const std::vector<OptionRule> specs = {
        {"--size", "WxH", "frame size the game sees (default 1024x768); a scene preview's screen",
         setSize},
        {"--headless", nullptr, "no window: fixed 1/60 s steps, as fast as possible",
         [](HostOptions& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--no-draw", nullptr,
         "with --headless: draw only the frames a screenshot is taken of "
         "(the game runs the same, much faster)",
         [](HostOptions& o, const std::string&) {
             o.noDraw = true;
             return std::string();
         }},
        {"--sound", nullptr,
         "with --headless: play the sounds on the audio device (otherwise "
         "they are mixed silently)",
         [](HostOptions& o, const std::string&) {
             o.sound = true;
             return std::string();
         }},
        {"--windowed", "WxH",
         "open a window of that size, which the frame fills unless --size "
         "is given (default: a window of the frame's size)",
         setWindowed},
        {"--fullscreen", nullptr,
         "start fullscreen (F11 switches back); the frame fills the screen "
         "unless --size is given",
         [](HostOptions& o, const std::string&) {
             o.fullscreen = true;
             return std::string();
         }},
        {"--frames", "N", "stop after N frames", setFrames},
        {"--script", "FILE", "play the input script FILE",
         setText("--script", &HostOptions::scriptPath)},
        {"--screenshot-dir", "DIR", "where screenshots go (default: the current folder)",
         setText("--screenshot-dir", &HostOptions::screenshotDir)},
        {"--resources", "DIR",
         "resource folder (default: Resources beside the program, else "
         "../share/pelorin from the program's folder)",
         setText("--resources", &HostOptions::resourcesDir)},
        {"--data-dir", "DIR", "where progress is saved (default: the XDG data folder)",
         setText("--data-dir", &HostOptions::dataDir)},
        {"--seed", "N", "seed for a repeatable random source", setSeed},
        {"--renderer", "NAME", "SDL render driver to use",
         setText("--renderer", &HostOptions::rendererName)},
        {"--autoplay", nullptr, "let the built-in thrower aim and play runs",
         [](HostOptions& o, const std::string&) {
             o.autoplay = true;
             return std::string();
         }},
        {"--preview", "KIND VALUES",
         "contact sheet of 'skeleton FILE ROOT ANIM', 'thrower GENDER LOOK "
         "WEAPON' or 'scene SCENE GENDER LOOK WEAPON'",
         nullptr, previewValueCount, setPreview},
        {"--colliders", nullptr, "with --preview: outline the colliders",
         [](HostOptions& o, const std::string&) {
             o.previewColliders = true;
             return std::string();
         }},
        {"--out", "FILE", "with --preview: where the sheet goes (default: the screenshot folder)",
         setText("--out", &HostOptions::previewOut)},
        {"--start", "play", "start on the play screen instead of the splash", setStart},
        {"--ex", "NAME",
         "with --start play: the ex, girl1-3 or boy1-3 (the thrower is of "
         "the other gender; default girl1)",
         setEx},
        {"--weapon", "WORD",
         "with --start play: the weapon in hand, by its asset word "
         "(arrow, bomb, mudPie, ...; default arrow)",
         setWeapon},
        {"--trace", "FILE",
         "write every event, state change and screen change to FILE, one "
         "JSON object a line",
         setText("--trace", &HostOptions::tracePath)},
        {"--tour", nullptr,
         "play the screens and every weapon against every ex by touch, "
         "and call the host's entries directly (with "
         "--seed, the same run every time)",
         [](HostOptions& o, const std::string&) {
             o.tour = true;
             return std::string();
         }},
        {"--verbose", nullptr,
         "log what the game does (resources, progress, the sound library's "
         "own messages), not only what a player must know",
         [](HostOptions& o, const std::string&) {
             o.verbose = true;
             return std::string();
         }},
        {"--help", nullptr, "show this help",
         [](HostOptions& o, const std::string&) {
             o.showHelp = true;
             return std::string();
         }},
        {"--version", nullptr, "print the version",
         [](HostOptions& o, const std::string&) {
             o.showVersion = true;
             return std::string();
         }},
    };
    return specs;
}

const OptionRule* findRule(const std::string& name) {
    // The whole name must match: '--size=800x600' finds no rule and is reported as unknown.
    for (const auto& rule : optionRules())
        if (name == rule.name) return &rule;
    return nullptr;
}

HostOptionsResult failure(std::string message) {
    return {std::nullopt, std::move(message)};
}

}  // namespace

HostOptions& HostOptions::current() {
    // parseHostOptions fills an object of its own and returns it; the result does not land here by
    // itself.
    static HostOptions options;
    return options;
}

// A repeated option is applied again, so the last one wins: '--frames 5 --frames 9' leaves a limit
// of 9. A failure returns no options at all, so half-filled ones are never seen.
HostOptionsResult parseHostOptions(const std::vector<std::string>& args) {
    HostOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const OptionRule* rule = findRule(args[i]);
        if (!rule) return failure("unknown option '" + args[i] + "'");
        std::vector<std::string> values;
        if (rule->valueName) {
            // The first value may decide how many there are, as with --preview; an empty string
            // takes its place when the option is the last argument.
            const size_t count = rule->valueCount(i + 1 < args.size() ? args[i + 1] : "");
            // i is below args.size(), so the subtraction cannot wrap. A trailing '--size' has 0
            // arguments left but needs 1, and is refused before the iterators below could run past
            // the end.
            if (args.size() - i - 1 < count)
                return failure(std::string(rule->name) + " needs " +
                               (count == 1 ? "a value" : "values") + " (" + rule->valueName + ")");
            values.assign(args.begin() + i + 1, args.begin() + i + 1 + count);
            // Skips the values; the loop's own step then lands on the next option. In '--size
            // 800x600 --tour', i goes from 0 to 1 here and to 2 for '--tour'. Values are not
            // checked for leading dashes, so the word after '--script' is its file name even if it
            // looks like an option.
            i += count;
        }
        std::string error = rule->applyMany
                                ? rule->applyMany(options, values)
                                : rule->apply(options, values.empty() ? std::string() : values[0]);
        if (!error.empty()) return failure(error);
    }
    if (!options.preview && (options.previewColliders || !options.previewOut.empty()))
        return failure("--colliders and --out go with --preview");
    // setWindowed refuses a side of 0, so a width above 0 means --windowed was given.
    const bool windowAsked = options.windowWidth > 0 || options.fullscreen;
    if (options.windowWidth > 0 && options.fullscreen)
        return failure("--windowed and --fullscreen cannot go together");
    if (windowAsked && (options.headless || options.preview))
        return failure(
            "--windowed and --fullscreen need a window: not with --headless or --preview");
    if (options.noDraw && !options.headless) return failure("--no-draw goes with --headless");
    if (options.sound && !options.headless) return failure("--sound goes with --headless");
    if (options.tour && (!options.scriptPath.empty() || options.startPlay))
        return failure("--tour plays its own game: not with --script or --start");
    const bool exOrWeapon =
        std::find(args.begin(), args.end(), "--ex") != args.end() || options.startWeapon >= 0;
    if (!options.startPlay && exOrWeapon) return failure("--ex and --weapon go with --start play");
    return {options, {}};
}

std::vector<OptionHelp> hostOptionHelp() {
    std::vector<OptionHelp> help;
    // A std::string must not be built from a null pointer, so a switch gets an empty valueName,
    // which hostUsage tests for.
    for (const auto& rule : optionRules())
        help.push_back({rule.name, rule.valueName ? rule.valueName : "", rule.help});
    return help;
}

namespace {

// `text` broken into lines of at most `width` columns, every line but the first indented by
// `indent` spaces (the first goes after what the caller already wrote).
std::string wrapped(const std::string& text, size_t indent, size_t width) {
    std::string out, line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // The 1 is the space before the word. At indent 26 and width 79 a line of 50 still takes a
        // word of 2 (26 + 50 + 1 + 2 = 79), but a word of 3 starts a new line. The first word of a
        // line is placed whatever its length, so an overlong one overruns the width and is not
        // split.
        if (!line.empty() && indent + line.size() + 1 + word.size() > width) {
            out += line + "\n" + std::string(indent, ' ');
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        // Steps over the space; after the last word start lies past the size and the loop ends.
        start = end + 1;
    }
    return out + line + "\n";
}

// Help lines: the left column, then the text from column 26.
std::string helpLine(const std::string& left, const std::string& text) {
    constexpr size_t kTextColumn = 26;
    constexpr size_t kWidth = 79;
    std::string line = "  " + left;
    // Pads to the text column but keeps at least two spaces: '  --size WxH' is 12 long and grows
    // to max(14, 26) = 26, while a left part of 26 would push its text to column 28.
    line.resize(std::max(line.size() + 2, kTextColumn), ' ');
    return line + wrapped(text, kTextColumn, kWidth);
}

}  // namespace

std::string hostUsage() {
    std::string text = "Usage: pelorin [OPTION]...\nPlays Pelorin in a window, or headless.\n\n";
    for (const OptionHelp& option : hostOptionHelp())
        text +=
            helpLine(option.valueName.empty() ? option.name : option.name + " " + option.valueName,
                     option.text);
    text += "\nKeys in the window:\n";
    for (const KeyHelp& key : windowKeyHelp()) text += helpLine(key.keys, key.does);
    // With indent 0 the exit status reads as a plain paragraph, its later lines starting at the
    // left edge.
    text += "\n" + wrapped(std::string("Exit status: ") + kHostExitStatusHelp, 0, 79);
    return text;
}

}  // namespace host
