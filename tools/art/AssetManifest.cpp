/*
 * Parses the text of one art manifest into fonts, pictures and sheets, and refuses the whole text
 * if any line is at fault. ManifestReader takes it line by line: split makes words, readLine picks
 * a handler by the first word, and the handlers check and store entries. A sheet stays open in
 * m_sheet from its own line to "end", gathering frames in between, and is stored only when it
 * closes. Faults are logged with their line and counted, and read looks at the count last.
 */
#include "AssetManifest.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/base/Log.h"

namespace art {

namespace {

// The largest side accepted, inclusive: readSize takes 8192 and refuses 8193.
constexpr int kMaxPictureSide = 8192;

bool endsWith(std::string_view s, std::string_view tail) {
    // Asks for more than the ending itself, so a bare ".png" does not pass as a name.
    return s.size() > tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// SpriteSheets.xml uses sheet and frame names as element names, so they must be XML names
// (without namespaces).
bool isXmlName(std::string_view s) {
    if (s.empty()) return false;
    auto letter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    // The first character is held to a stricter rule than the rest: "x2.png" passes, while
    // "2x.png" and "-x.png" do not.
    if (!letter(s[0])) return false;
    for (char c : s)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '.' && c != '-') return false;
    return true;
}

// Output files all land in one flat folder.
bool isPlainFileName(std::string_view s) {
    // Refusing a leading dot also rules out "." and "..", which contain no slash.
    return !s.empty() && s[0] != '.' && s.find('/') == std::string_view::npos &&
           s.find('\\') == std::string_view::npos;
}

// Checks paths segment by segment, so "a/../b.svg" is refused and "a..b/c.svg" passes. Files named
// by '@' values do not come through here; the loader checks those when it reads them.
bool isSourcePath(std::string_view s) {
    if (s.empty() || s[0] == '/' || !endsWith(s, ".svg")) return false;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find('/', start);
        if (end == std::string_view::npos) end = s.size();
        if (s.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool isKey(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-'))
            return false;
    return true;
}

// Reads one manifest, collecting faults instead of stopping at the first, so one run of the
// build reports every broken line.
class ManifestReader {
public:
    explicit ManifestReader(std::string name) : m_name(std::move(name)) {}

    std::optional<AssetManifest> read(std::string_view text) {
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            // Blank lines are counted too, so the numbers in the log match the file. A final
            // newline adds no extra line, because start then equals the size.
            ++m_line;
            readLine(text.substr(start, end - start));
            start = end + 1;
        }
        // A sheet still open at the end is reported at the line that opened it, as the last line
        // would say little.
        if (m_sheet) fault(m_sheet->line, "sheet \"" + m_sheet->texture + "\" has no end");
        if (m_faults > 0) return std::nullopt;
        return std::move(m_manifest);
    }

private:
    // Returns void so that handlers can log and leave with a single "return fault(...)".
    void fault(int line, const std::string& what) {
        ENGINE_LOG_ERROR("%s:%d: %s", m_name.c_str(), line, what.c_str());
        ++m_faults;
    }
    void fault(const std::string& what) { fault(m_line, what); }

    // Splits a line into words; nothing (and a fault) on an unclosed quote.
    std::optional<std::vector<std::string>> split(std::string_view line) {
        std::vector<std::string> words;
        std::string word;
        // inWord is kept apart from word so that "" still counts as an empty word. Quotes may open
        // in mid-word: title="Big Fish" becomes the one word title=Big Fish.
        bool inWord = false, quoted = false;
        for (char c : line) {
            // Drops carriage returns, so files with Windows line endings read the same.
            if (c == '\r') continue;
            if (!quoted && (c == ' ' || c == '\t')) {
                if (inWord) words.push_back(std::move(word));
                // A moved-from string has unspecified contents, so it is cleared before it is used
                // again.
                word.clear();
                inWord = false;
                continue;
            }
            // '#' starts a comment only at the beginning of a word, so fill=#e8505b keeps its
            // colour.
            if (!quoted && !inWord && c == '#') break;
            inWord = true;
            if (c == '"')
                quoted = !quoted;
            else
                word += c;
        }
        if (quoted) {
            fault("unclosed quote");
            return std::nullopt;
        }
        if (inWord) words.push_back(std::move(word));
        return words;
    }

    void readLine(std::string_view line) {
        auto words = split(line);
        if (!words || words->empty()) return;
        const std::string& verb = (*words)[0];
        if (verb == "font") {
            readFont(*words);
        } else if (verb == "picture") {
            readPicture(*words);
        } else if (verb == "sheet") {
            readSheet(*words);
        } else if (verb == "frame") {
            readFrame(*words);
        } else if (verb == "end") {
            readEnd(*words);
        } else {
            fault("unknown word \"" + verb + "\"");
        }
    }

    void readFont(const std::vector<std::string>& w) {
        // A family name with spaces has to be quoted, or it counts as several words and is
        // refused.
        if (w.size() != 2 || w[1].empty()) return fault("font needs one family name");
        m_manifest.fonts.push_back(w[1]);
    }

    void readPicture(const std::vector<std::string>& w) {
        if (m_sheet) return fault("picture inside sheet \"" + m_sheet->texture + "\"");
        PictureEntry e;
        e.line = m_line;
        // readDrawing has already logged what was wrong, so nothing is added here.
        if (!readDrawing(w, "picture", e.output, e.size, e.source)) return;
        if (!isPlainFileName(e.output) ||
            !(endsWith(e.output, ".png") || endsWith(e.output, ".jpg")))
            return fault("picture name \"" + e.output +
                         "\" must be a file name ending .png or .jpg");
        // The name is claimed last, so a line refused for another reason does not make a later
        // good one look like a repeat.
        if (claimOutput(e.output)) m_manifest.pictures.push_back(std::move(e));
    }

    void readSheet(const std::vector<std::string>& w) {
        if (m_sheet) return fault("sheet inside sheet \"" + m_sheet->texture + "\"");
        if (w.size() < 2) return fault("sheet needs a texture name");
        SheetEntry sheet;
        sheet.line = m_line;
        sheet.texture = w[1];
        // A bad name or option does not end the handler. The sheet is opened anyway, so its frames
        // are checked too and are not each reported as outside a sheet; the fault count keeps the
        // result from being used.
        if (!isXmlName(sheet.texture) || !endsWith(sheet.texture, ".png"))
            fault(
                "sheet name \"" + sheet.texture +
                "\" must end .png and be letters, digits, '.', '-', '_' (it names an XML element)");
        // Swaps the four characters of ".png", so "ui.png" gives "ui.plist". For a name under four
        // characters the subtraction wraps to a huge count and substr keeps the whole name, which
        // has been faulted by then.
        sheet.plist = sheet.texture.substr(0, sheet.texture.size() - 4) + ".plist";
        for (size_t i = 2; i < w.size(); ++i) {
            if (w[i].starts_with("plist=")) {
                sheet.plist = w[i].substr(6);
                if (!isPlainFileName(sheet.plist) || !endsWith(sheet.plist, ".plist"))
                    fault("plist name \"" + sheet.plist + "\" must be a file name ending .plist");
            } else if (w[i] == "trim=no") {
                sheet.trim = false;
            } else if (w[i] == "anchors=yes") {
                sheet.anchored = true;
            } else {
                fault("unknown sheet option \"" + w[i] + "\"");
            }
        }
        m_sheet = std::move(sheet);
    }

    // Takes a copy of the words because the anchor word is removed from it. The rest then has the
    // positions that readDrawing expects, wherever the anchor stood on the line.
    void readFrame(std::vector<std::string> w) {
        if (!m_sheet) return fault("frame outside a sheet");
        FrameEntry e;
        e.line = m_line;
        auto anchorWord = std::find_if(w.begin(), w.end(), [](const std::string& word) {
            return word.starts_with("anchor=");
        });
        if (anchorWord != w.end()) {
            e.anchor = readAnchor(anchorWord->substr(7));
            if (!e.anchor) return;
            w.erase(anchorWord);
        }
        // Anchors are all or none within a sheet, so a frame without one in an anchored sheet is
        // as wrong as the reverse.
        if (e.anchor.has_value() != m_sheet->anchored)
            return fault(m_sheet->anchored ? "a frame of an anchors=yes sheet needs anchor=x,y"
                                           : "anchor= needs a sheet with anchors=yes");
        if (!readDrawing(w, "frame", e.name, e.size, e.source)) return;
        if (!isXmlName(e.name))
            return fault("frame name \"" + e.name +
                         "\" must be letters, digits, '.', '-', '_' (it names an XML element)");
        // Frame names need to be unique only within their sheet, as readEnd clears the set.
        if (!m_frameNames.insert(e.name).second)
            return fault("frame \"" + e.name + "\" twice in sheet \"" + m_sheet->texture + "\"");
        m_sheet->frames.push_back(std::move(e));
    }

    void readEnd(const std::vector<std::string>& w) {
        if (!m_sheet) return fault("end without a sheet");
        if (w.size() != 1) fault("end takes nothing after it");
        if (m_sheet->frames.empty())
            fault(m_sheet->line, "sheet \"" + m_sheet->texture + "\" has no frames");
        // Both claims are made before either result is tested. Joined directly by &&, a clash on
        // the texture would hide one on the plist.
        bool texture = claimOutput(m_sheet->texture, m_sheet->line);
        bool plist = claimOutput(m_sheet->plist, m_sheet->line);
        if (texture && plist) m_manifest.sheets.push_back(std::move(*m_sheet));
        // Closes the sheet even after faults, so the next "sheet" line is not taken for a nested
        // one.
        m_sheet.reset();
        m_frameNames.clear();
    }

    // The common "<name> <W>x<H> <source> [key=value ...]" of pictures and frames.
    bool readDrawing(const std::vector<std::string>& w, const char* verb, std::string& name,
                     PixelSize& size, ArtSource& source) {
        if (w.size() < 4) {
            fault(std::string(verb) + " needs a name, a size WxH and a source");
            return false;
        }
        name = w[1];
        // Checking goes on after a bad size, so one pass reports the source and the values too.
        // The outputs may be half filled when this returns false, and callers then drop the entry.
        bool ok = readSize(w[2], size);
        source.path = w[3];
        if (!isSourcePath(source.path)) {
            fault("source \"" + source.path + "\" must be a relative .svg path inside the assets");
            ok = false;
        }
        for (size_t i = 4; i < w.size(); ++i) ok = readValue(w[i], source.values) && ok;
        return ok;
    }

    // "x,y", each a fraction 0..1 of the frame's size.
    std::optional<FrameAnchor> readAnchor(const std::string& text) {
        size_t comma = text.find(',');
        auto fraction = [](std::string_view s, double& out) {
            // from_chars must use up the whole piece: "0.5,1" gives x 0.5 and y 1, while "0.5,1,0"
            // fails because reading y stops at the second comma. A parsed NaN fails the range
            // test.
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
            return !s.empty() && ec == std::errc() && end == s.data() + s.size() && out >= 0 &&
                   out <= 1;
        };
        FrameAnchor anchor;
        if (comma == std::string::npos ||
            !fraction(std::string_view(text).substr(0, comma), anchor.x) ||
            !fraction(std::string_view(text).substr(comma + 1), anchor.y)) {
            fault("anchor \"" + text + "\" must be x,y, each 0..1");
            return std::nullopt;
        }
        return anchor;
    }

    bool readSize(const std::string& text, PixelSize& size) {
        size_t x = text.find('x');
        auto number = [](std::string_view s, int& out) {
            // Trailing characters and overflow are refused, so "40x30" passes but "40x30x2" and
            // "40x30px" do not.
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
            return ec == std::errc() && end == s.data() + s.size() && out > 0 &&
                   out <= kMaxPictureSide;
        };
        if (x == std::string::npos || !number(std::string_view(text).substr(0, x), size.width) ||
            !number(std::string_view(text).substr(x + 1), size.height)) {
            fault("size \"" + text + "\" must be WxH, each 1.." + std::to_string(kMaxPictureSide));
            return false;
        }
        return true;
    }

    bool readValue(const std::string& word, std::map<std::string, std::string>& values) {
        // Splits at the first '=', so the value may contain more of them or be empty. Without any
        // '=' the key is the whole word and the npos test refuses it.
        size_t eq = word.find('=');
        std::string key = word.substr(0, eq);
        if (eq == std::string::npos || !isKey(key)) {
            fault("\"" + word + "\" is not key=value");
            return false;
        }
        // The loader sets these two from the size, and a value given here would override it.
        if (key == "width" || key == "height") {
            fault("\"" + key + "\" is given by the size and cannot be set");
            return false;
        }
        if (!values.emplace(key, word.substr(eq + 1)).second) {
            fault("\"" + key + "\" given twice");
            return false;
        }
        return true;
    }

    // Pictures, textures and plists share one set of names. A line of 0 means the line being read;
    // readEnd passes the sheet's own line instead, so the log points to where the name was given.
    bool claimOutput(const std::string& output, int line = 0) {
        if (m_outputs.insert(output).second) return true;
        fault(line > 0 ? line : m_line, "\"" + output + "\" is made twice");
        return false;
    }

    std::string m_name;
    int m_line = 0;
    int m_faults = 0;
    AssetManifest m_manifest;
    // Holds a value only between "sheet" and "end", and its presence is what tells the handlers
    // whether they are inside a sheet.
    std::optional<SheetEntry> m_sheet;
    std::set<std::string> m_frameNames;
    std::set<std::string> m_outputs;
};

}  // namespace

// Lists a sheet's texture and plist as separate names, so callers can compare file by file.
std::vector<std::string> AssetManifest::outputs() const {
    std::vector<std::string> names;
    for (const PictureEntry& p : pictures) names.push_back(p.output);
    for (const SheetEntry& s : sheets) {
        names.push_back(s.texture);
        names.push_back(s.plist);
    }
    return names;
}

// A new reader for each text, so line numbers, faults and claimed names do not carry over from one
// manifest to the next.
std::optional<AssetManifest> AssetManifest::parse(std::string_view text, const std::string& name) {
    return ManifestReader(name).read(text);
}

}  // namespace art
