/*
 * Builds the manual page as one roff string. Option, key and exit status texts come from shared
 * help data and pass through roff(), while the fixed sections already carry their escapes and must
 * not be sent through it.
 */
#include "host/ManPage.h"

#include "host/HostOptions.h"
#include "host/KeyNames.h"

namespace host {

namespace {

// Text as roff prints it literally: backslashes and hyphens escaped, and a line that would
// start with a control character kept as text.
std::string roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // Done after the loop, since this backslash is markup and must not be escaped itself. A text
    // ".5" becomes "\&.5", which prints as ".5".
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

// After .TP, roff takes the next line as the tag and what follows as its indented text, so the
// head has to stay on one line. An option "--size" with the value "WxH" gives "\fB\-\-size\fR
// \fIWxH\fR".
std::string optionEntry(const OptionHelp& option) {
    std::string head = "\\fB" + roff(option.name) + "\\fR";
    if (!option.valueName.empty()) head += " \\fI" + roff(option.valueName) + "\\fR";
    return ".TP\n" + head + "\n" + roff(option.text) + "\n";
}

}  // namespace

// Version and date go between double quotes unescaped, so neither may contain a quote.
std::string hostManPage(const std::string& version, const std::string& date) {
    std::string page = ".TH PELORIN 6 \"" + date + "\" \"pelorin " + version + "\" \"Games\"\n";
    page +=
        ".SH NAME\n"
        "pelorin \\- casual game: throw comic weapons at your ex\n"
        ".SH SYNOPSIS\n"
        ".B pelorin\n"
        "[\\fIOPTION\\fR]...\n"
        ".SH DESCRIPTION\n"
        "Pull back from the thrower to aim and let go to throw comic weapons along their arcs at "
        "a cartoon ex. Earn coins to buy weapons and scenes, beat the high score of every weapon "
        "and unlock achievements.\n"
        ".PP\n"
        "The game plays in a window scaled to fit it, or headless (without a window) for tests "
        "and demonstrations. The mouse and touch screens throw; progress is saved in "
        "\\fI$XDG_DATA_HOME/pelorin\\fR (\\fI~/.local/share/pelorin\\fR) unless "
        "\\fB\\-\\-data\\-dir\\fR says otherwise.\n"
        ".SH OPTIONS\n";
    for (const OptionHelp& option : hostOptionHelp()) page += optionEntry(option);
    page += ".SH KEYS\n";
    for (const KeyHelp& key : windowKeyHelp())
        page += ".TP\n\\fB" + roff(key.keys) + "\\fR\n" + roff(key.does) + "\n";
    page += ".SH EXIT STATUS\n" + roff(kHostExitStatusHelp) + "\n";
    page +=
        ".SH ENVIRONMENT\n"
        "The first start plays in the language of \\fBLC_ALL\\fR, \\fBLC_MESSAGES\\fR or "
        "\\fBLANG\\fR (Spanish for es, otherwise English); a language chosen in the game is "
        "kept for the next start.\n";
    return page;
}

}  // namespace host
