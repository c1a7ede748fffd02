#include "Gameplay/Skeleton/SkelReader.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "Gameplay/Skeleton/SkelText.h"
#include "engine/base/Log.h"
#include "engine/data/QuotedText.h"

namespace {

using Kind = SkelFile::StepKind;

// Fields of a track line, in order: part name, start image, position x and y, rotation, scale x
// and y, skew x and y.
constexpr size_t kNodeFieldCount = 9;

// substr clamps to the line's length, so a line shorter than the tag simply compares unequal.
bool startsWith(std::string_view line, std::string_view tag) {
    return line.substr(0, tag.size()) == tag;
}
bool contains(std::string_view line, std::string_view tag) {
    return line.find(tag) != std::string_view::npos;
}
// The text after the first `count` characters, as the tags are cut off wherever they stand.
std::string_view after(std::string_view line, size_t count) {
    // The length check matters because substr throws when its start lies past the end.
    return line.size() > count ? line.substr(count) : std::string_view();
}

// The lines of a skeleton file one at a time, cut as cutSkelLines cuts them, with the number of
// the line in the file (counting every line break) for messages.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : m_text(text) {}

    bool next(std::string_view& line) {
        const char* data = m_text.data();
        const size_t size = m_text.size();
        while (m_pos < size) {
            const size_t i = breakFrom(data, m_pos, size);
            if (i == size) break;
            const size_t start = m_pos;
            m_current = m_physical;
            // A CR LF pair is one break; a lone CR or LF is one too.
            if (data[i] == '\n' || i + 1 == size || data[i + 1] != '\n') ++m_physical;
            m_pos = i + 1;
            if (i - start >= 2) {
                line = m_text.substr(start, i - start);
                return true;
            }
        }
        if (m_finalGiven) return false;
        // The text after the last break is a line whatever its length.
        m_finalGiven = true;
        m_current = m_physical;
        line = m_text.substr(m_pos < size ? m_pos : size);
        m_pos = size;
        return true;
    }
    // The file line of the last line given, from 1.
    size_t lineNumber() const { return m_current; }

private:
    // The first CR or LF at or after `from`, or `size`. Lines are a dozen bytes or so: eight
    // at a time, a word's bytes are tested together (the lowest flagged byte is always a true
    // match, whatever borrows flag above it).
    static size_t breakFrom(const char* data, size_t from, size_t size) {
        size_t i = from;
        if constexpr (std::endian::native == std::endian::little) {
            constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
            for (; i + 8 <= size; i += 8) {
                uint64_t word;
                std::memcpy(&word, data + i, 8);
                const uint64_t lf = word ^ (kOnes * '\n'), cr = word ^ (kOnes * '\r');
                const uint64_t hits = ((lf - kOnes) & ~lf & kHighs) | ((cr - kOnes) & ~cr & kHighs);
                if (hits) return i + static_cast<size_t>(std::countr_zero(hits)) / 8;
            }
        }
        while (i < size && data[i] != '\n' && data[i] != '\r') ++i;
        return i;
    }

    std::string_view m_text;
    size_t m_pos = 0;
    size_t m_physical = 1;
    // Kept apart from m_physical, which has already moved on to the following line when a line is
    // handed out.
    size_t m_current = 0;
    bool m_finalGiven = false;
};

// The first `N` comma fields of a text, without allocating, and how many fields it has in all
// (split as commaSeparatedString splits).
template <size_t N>
class Fields {
public:
    explicit Fields(std::string_view text) {
        size_t start = 0;
        for (size_t comma = text.find(','); comma != std::string_view::npos;
             comma = text.find(',', start)) {
            add(text.substr(start, comma - start));
            start = comma + 1;
        }
        // A trailing comma opens no further field: "a,b," has two fields, while "a,,b" has three
        // with an empty one in the middle.
        if (start < text.size()) add(text.substr(start));
    }
    // A field that is missing reads as empty text, so callers can ask for an argument without
    // checking the count first.
    std::string_view operator[](size_t i) const { return i < m_kept ? m_fields[i] : ""; }
    size_t count() const { return m_count; }

private:
    void add(std::string_view field) {
        // Fields beyond N are counted but not kept, so count() can exceed what operator[] can
        // reach.
        if (m_kept < N) m_fields[m_kept++] = field;
        ++m_count;
    }
    std::array<std::string_view, N> m_fields{};
    size_t m_kept = 0;
    size_t m_count = 0;
};

// The comma fields of a text one after another, as commaSeparatedString splits them; past the
// last one, empty texts.
class FieldCursor {
public:
    explicit FieldCursor(std::string_view text) : m_rest(text) {}

    std::string_view next() {
        const char* data = m_rest.data();
        const size_t size = m_rest.size();
        size_t comma = 0;
        while (comma < size && data[comma] != ',') ++comma;
        const std::string_view field = m_rest.substr(0, comma);
        m_rest = comma < size ? m_rest.substr(comma + 1) : std::string_view();
        return field;
    }
    // The number at the start of the next field, read where it stands (what follows it in the
    // field is ignored); false, with 0, when the field holds none.
    bool nextNumber(float& value) {
        size_t length = 0;
        const bool found = readSkelNumberAt(m_rest, length, value);
        m_rest.remove_prefix(length);
        next();
        return found;
    }

private:
    std::string_view m_rest;
};

// One row of the step vocabulary: the keyword as written, the step kind and the shape of its
// arguments. For a row with makesStep false the kind is never used.
struct StepKeyword {
    std::string_view keyword;
    // The step it makes; none for "animate", which is known but adds nothing.
    bool makesStep;
    Kind kind;
    // What follows the keyword: point-like numbers, bytes, or an image name.
    enum class Args : uint8_t { None, One, Two, Byte, FourBytes, Image } args;
};

// Searched from the top for an exact match by readStep. A new step needs a row here, a StepKind
// and a case in makeSkelStep.
constexpr StepKeyword kStepKeywords[] = {
    {"move", true, Kind::Move, StepKeyword::Args::Two},
    {"rotate", true, Kind::Rotate, StepKeyword::Args::One},
    {"scale", true, Kind::Scale, StepKeyword::Args::Two},
    {"skew", true, Kind::Skew, StepKeyword::Args::Two},
    {"opacity", true, Kind::Opacity, StepKeyword::Args::Byte},
    {"idle", true, Kind::Idle, StepKeyword::Args::None},
    {"animate", false, Kind::Idle, StepKeyword::Args::None},
    {"show", true, Kind::Show, StepKeyword::Args::None},
    {"hide", true, Kind::Hide, StepKeyword::Args::None},
    {"to_place", true, Kind::ToPlace, StepKeyword::Args::Two},
    {"to_rotation", true, Kind::ToRotation, StepKeyword::Args::One},
    {"to_scale", true, Kind::ToScale, StepKeyword::Args::Two},
    {"to_skew", true, Kind::ToSkew, StepKeyword::Args::Two},
    {"to_opacity", true, Kind::ToOpacity, StepKeyword::Args::Byte},
    {"to_tint", true, Kind::ToTint, StepKeyword::Args::FourBytes},
    {"to_image", true, Kind::ToImage, StepKeyword::Args::Image},
};

// The keyword a step line starts with (the whole first field), or null. The first letters tell
// nearly all of them apart, so bytes are compared only for the ones that fit, and the field is
// not cut out first: the line itself says where the keyword ends.
const StepKeyword* stepKeyword(std::string_view line) {
    if (line.empty()) return nullptr;
    for (const StepKeyword& k : kStepKeywords) {
        const size_t size = k.keyword.size();
        if (k.keyword[0] == line[0] && line.size() >= size &&
            (line.size() == size || line[size] == ',') &&
            std::memcmp(k.keyword.data(), line.data(), size) == 0)
            return &k;
    }
    return nullptr;
}

// Image names to their latest declaration, in one open-addressed table of indices: no
// allocation per name, and a later declaration of a name replaces the earlier one, as it does
// among the skeleton's image parts.
class ImageIndex {
public:
    explicit ImageIndex(const std::vector<std::string_view>& images) : m_images(images) {}

    // Must be called after each push_back to the image list, since it indexes the last element.
    // The table is kept at least twice as long as the list: 16 slots serve 8 images, and the ninth
    // makes it rebuild with 64.
    void added() {
        const int32_t index = static_cast<int32_t>(m_images.size()) - 1;
        if (m_slots.size() < 2 * m_images.size())
            rebuild();
        else
            place(index);
    }
    // Returns the index of the latest declaration of the name so far, or -1. The probe ends
    // because at least half of the slots are empty.
    int32_t find(std::string_view name) const {
        // Without slots the mask would wrap round to the largest size_t and the probe would read
        // outside the table.
        if (m_slots.empty()) return -1;
        const size_t mask = m_slots.size() - 1;
        for (size_t slot = hash(name) & mask;; slot = (slot + 1) & mask) {
            const int32_t index = m_slots[slot];
            if (index < 0) return -1;
            if (m_images[static_cast<size_t>(index)] == name) return index;
        }
    }

private:
    static size_t hash(std::string_view name) {
        // 64-bit FNV-1a, folded to the width of size_t (32 bits in the browser).
        uint64_t h = 14695981039346656037ull;
        for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return static_cast<size_t>(h);
    }
    void place(int32_t index) {
        const std::string_view name = m_images[static_cast<size_t>(index)];
        const size_t mask = m_slots.size() - 1;
        for (size_t slot = hash(name) & mask;; slot = (slot + 1) & mask) {
            int32_t& held = m_slots[slot];
            if (held < 0 || m_images[static_cast<size_t>(held)] == name) {
                held = index;
                return;
            }
        }
    }
    void rebuild() {
        size_t size = 16;
        while (size < 4 * m_images.size()) size *= 2;
        m_slots.assign(size, -1);
        for (size_t i = 0; i < m_images.size(); ++i) place(static_cast<int32_t>(i));
    }

    // Not owned: this is the image list of Reading's m_file. The slots hold indices rather than
    // pointers, so the list may reallocate as it grows.
    const std::vector<std::string_view>& m_images;
    std::vector<int32_t> m_slots;
};

class Reading {
public:
    Reading(std::string_view text, std::string_view rootKey, std::string_view name)
        : m_lines(text),
          m_rootKey(rootKey),
          m_name(name),
          m_images(m_file.images),
          m_blank(text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        // Roughly a line per 12 bytes and a step per line: one allocation each, not one a line.
        const size_t lines = text.size() / 12 + 1;
        m_file.steps.reserve(lines);
        m_file.keyFrames.reserve(lines / 4);
    }

    SkelFile read() {
        std::string_view line;
        while (m_lines.next(line)) {
            if (line == "<Name>") {
                m_lines.next(line);
            } else if (line == "<fps>") {
                if (m_lines.next(line)) readFps(line);
            } else if (line == "<images>") {
                readImages();
            } else if (contains(line, "<snode>")) {
                // Other roots are not skipped as blocks: their lines simply match nothing here.
                if (after(line, 7) == m_rootKey) readParts(0);
            } else if (contains(line, "<Action>")) {
                readAction(after(line, 8));
            }
        }
        reportNumbers();
        if (!m_unclosed.empty())
            ENGINE_LOG_WARN("Skeleton %.*s: the file ends inside %s; what was read before is kept",
                            static_cast<int>(m_name.size()), m_name.data(), m_unclosed.c_str());
        reportNothingRead();
        return std::move(m_file);
    }

private:
    // Sets the frame time for the animations that follow; those already read keep the value they
    // copied. A rate of 30 gives 1/30 of a second.
    void readFps(std::string_view text) {
        const float fps = readSkelNumber(text);
        const float seconds = 1 / fps;
        // The first test rejects zero and negative rates, the second a rate so small that its
        // reciprocal overflows a float. Either leaves the previous rate and m_fpsGiven as they
        // were.
        if (!(fps > 0) || !std::isfinite(seconds)) {
            ENGINE_LOG_WARN(
                "Skeleton %.*s line %zu: fps %s is not a usable rate; keeping %g "
                "frames a second",
                static_cast<int>(m_name.size()), m_name.data(), m_lines.lineNumber(),
                engine::quotedForLog(text).c_str(), 1 / m_file.secondsPerFrame);
            return;
        }
        m_file.secondsPerFrame = seconds;
        m_fpsGiven = true;
    }

    // Takes each line up to "</images>" whole as an image name. A repeated name keeps its own
    // entry, so earlier indices stay valid, while the index table points to the newest.
    void readImages() {
        const size_t opened = m_lines.lineNumber();
        std::string_view line;
        while (m_lines.next(line)) {
            if (startsWith(line, "</images>")) return;
            m_file.images.push_back(line);
            m_images.added();
        }
        unclosed("<images>", opened, {});
    }

    // The block of a group (or of the root) up to its "</snode>".
    void readParts(int depth) {
        // Taken before any further line is read, since nested blocks move the cursor on; the
        // message about an unclosed block needs the opening line.
        const size_t opened = m_lines.lineNumber();
        std::string_view line;
        while (m_lines.next(line)) {
            if (startsWith(line, "</snode>")) return;
            if (startsWith(line, "<sprite>")) {
                m_file.parts.push_back({SkelFile::PartLine::Kind::Sprite, after(line, 8)});
            } else if (startsWith(line, "<snode>")) {
                const std::string_view group = after(line, 7);
                // The root's block is depth 0, so groups at levels 1 to 32 are kept and one at
                // level 33 is left out with everything in it.
                if (depth + 1 > SkelReader::kMaxGroupDepth) {
                    ENGINE_LOG_WARN(
                        "Skeleton %.*s line %zu: group %s is nested deeper than %d; "
                        "left out",
                        static_cast<int>(m_name.size()), m_name.data(), m_lines.lineNumber(),
                        engine::quotedForLog(group).c_str(), SkelReader::kMaxGroupDepth);
                    // The whole block has to be consumed, or its "</snode>" would close the
                    // enclosing group.
                    skipGroup();
                    continue;
                }
                m_file.parts.push_back({SkelFile::PartLine::Kind::GroupBegin, group});
                readParts(depth + 1);
                // Added even when the text ends inside the group, so each GroupBegin has its
                // GroupEnd.
                m_file.parts.push_back({SkelFile::PartLine::Kind::GroupEnd, group});
            }
        }
        unclosed("<snode>", opened, {});
    }

    void skipGroup() {
        std::string_view line;
        // Starts at 1 for the opening line already consumed. A nested "<snode>" raises it to 2,
        // and two closing lines bring it back to 0. If the text ends first, the caller's loop ends
        // too and reports the enclosing block.
        for (int depth = 1; m_lines.next(line);) {
            if (startsWith(line, "<snode>")) ++depth;
            if (startsWith(line, "</snode>") && --depth == 0) return;
        }
    }

    // Reads one animation and its tracks. Only a line that is exactly "</Action>" closes it, and
    // it is kept even when that line never comes.
    void readAction(std::string_view name) {
        if (!m_fpsGiven) {
            ENGINE_LOG_WARN("Skeleton %.*s: no <fps> before the first <Action>; playing at %g",
                            static_cast<int>(m_name.size()), m_name.data(), SkelFile::kDefaultFps);
            // Set although no rate was read, so that the warning is logged once and not for each
            // animation.
            m_fpsGiven = true;
        }
        const size_t opened = m_lines.lineNumber();
        // Copies the current rate and notes where its tracks begin; the count is filled in below.
        // With 5 tracks before and 8 after, it owns 3 tracks from index 5.
        SkelFile::Animation animation{name, m_file.secondsPerFrame,
                                      static_cast<uint32_t>(m_file.tracks.size()), 0};
        std::string_view line;
        bool closed = false;
        while (m_lines.next(line)) {
            if (line == "</Action>") {
                closed = true;
                break;
            }
            if (contains(line, "<node>")) readTrack(line, name);
        }
        animation.trackCount = static_cast<uint32_t>(m_file.tracks.size()) - animation.firstTrack;
        m_file.animations.push_back(animation);
        if (!closed) unclosed("<Action>", opened, name);
    }

    // Reads a track's start values from the <node> line and then its key frames.
    // "<node>arm,arm_1,10,20,0,1,1,0,0" starts part "arm" with image "arm_1" at (10, 20),
    // unrotated, at scale 1 and without skew.
    void readTrack(std::string_view line, std::string_view action) {
        const Fields<kNodeFieldCount> fields(after(line, 6));
        if (fields.count() < kNodeFieldCount)
            ENGINE_LOG_WARN(
                "Skeleton %.*s line %zu: track line %s has %zu of %zu fields; the rest "
                "read as 0",
                static_cast<int>(m_name.size()), m_name.data(), m_lines.lineNumber(),
                engine::quotedForLog(line).c_str(), fields.count(), kNodeFieldCount);
        // The last argument is false for a field the line lacks, so a short line gives only the
        // warning above. Missing scales read as 0 too, not 1.
        auto number = [&](size_t n) { return numberField(fields[n], line, n < fields.count()); };
        SkelFile::Track track;
        track.partName = fields[0];
        // An undeclared name gives -1 without a message, just like an empty field.
        track.startImage = m_images.find(fields[1]);
        track.start.position = {number(2), number(3)};
        track.start.rotation = number(4);
        track.start.scale = {number(5), number(6)};
        track.start.skew = {number(7), number(8)};
        track.firstKeyFrame = static_cast<uint32_t>(m_file.keyFrames.size());

        const size_t opened = m_lines.lineNumber();
        bool closed = false;
        std::string_view next;
        while (m_lines.next(next)) {
            if (next == "</node>") {
                closed = true;
                break;
            }
            if (contains(next, "<frame>:")) {
                // Parsed before readKeyFrame moves the cursor, so that a bad length is noted with
                // its own line number.
                const float length = numberField(after(next, 8), next);
                readKeyFrame(length, track.partName, action);
            }
        }
        track.keyFrameCount = static_cast<uint32_t>(m_file.keyFrames.size()) - track.firstKeyFrame;
        m_file.tracks.push_back(track);
        if (!closed) unclosed("<node>", opened, action, track.partName);
    }

    // Collects the steps of one key frame. Until an exact "</frame>" each line goes to readStep,
    // other closing tags included, and those match no keyword and add nothing.
    void readKeyFrame(float length, std::string_view part, std::string_view action) {
        const size_t opened = m_lines.lineNumber();
        SkelFile::KeyFrame frame{length, static_cast<uint32_t>(m_file.steps.size()), 0};
        std::string_view line;
        bool closed = false;
        while (m_lines.next(line)) {
            if (line == "</frame>") {
                closed = true;
                break;
            }
            readStep(line);
        }
        frame.stepCount = static_cast<uint32_t>(m_file.steps.size()) - frame.firstStep;
        m_file.keyFrames.push_back(frame);
        if (!closed) unclosed("<frame>", opened, action, part);
    }

    void readStep(std::string_view line) {
        const StepKeyword* known = stepKeyword(line);
        if (!known || !known->makesStep) return;
        FieldCursor fields(after(line, known->keyword.size() + 1));
        SkelFile::Step step{known->kind};
        switch (known->args) {
            case StepKeyword::Args::None:
                break;
            case StepKeyword::Args::One:
                step.x = nextNumberField(fields, line);
                break;
            case StepKeyword::Args::Two:
                step.x = nextNumberField(fields, line);
                step.y = nextNumberField(fields, line);
                break;
            case StepKeyword::Args::Byte:
                step.bytes[0] = byteField(fields.next(), line);
                break;
            case StepKeyword::Args::FourBytes:
                for (uint8_t& byte : step.bytes) byte = byteField(fields.next(), line);
                break;
            case StepKeyword::Args::Image:
                step.image = m_images.find(fields.next());
                break;
        }
        m_file.steps.push_back(step);
    }

    // A number where one belongs. A missing field of a track line is already reported with the
    // field count; any other field without a number reads as 0 and is counted for one line.
    float numberField(std::string_view text, std::string_view line, bool present = true) {
        size_t length = 0;
        float value = 0;
        if (!readSkelNumberAt(text, length, value) && present) noteBadNumber(line);
        return value;
    }
    float nextNumberField(FieldCursor& fields, std::string_view line) {
        float value = 0;
        if (!fields.nextNumber(value)) noteBadNumber(line);
        return value;
    }
    uint8_t byteField(std::string_view text, std::string_view line) {
        if (!isSkelNumber(text)) noteBadNumber(line);
        return readSkelByte(text);
    }
    void noteBadNumber(std::string_view line) {
        if (m_badNumbers++ == 0) {
            m_firstBadLine = m_lines.lineNumber();
            m_firstBadText = line;
        }
    }
    void reportNumbers() const {
        if (m_badNumbers == 0) return;
        ENGINE_LOG_WARN(
            "Skeleton %.*s line %zu: %s has no number where one belongs (%zu such "
            "field(s) in the file); read as 0",
            static_cast<int>(m_name.size()), m_name.data(), m_firstBadLine,
            engine::quotedForLog(m_firstBadText).c_str(), m_badNumbers);
    }

    // A file that gives neither a part nor an animation draws nothing at all: the one thing a
    // player would see is an invisible ex, so the log says which file and why.
    void reportNothingRead() const {
        if (!m_file.parts.empty() || !m_file.animations.empty()) return;
        if (m_blank) {
            ENGINE_LOG_WARN("Skeleton %.*s: the file is empty; nothing to draw",
                            static_cast<int>(m_name.size()), m_name.data());
            return;
        }
        ENGINE_LOG_WARN(
            "Skeleton %.*s: no <snode> for root %s and no <Action> in it (not a skeleton "
            "file?); nothing to draw",
            static_cast<int>(m_name.size()), m_name.data(),
            engine::quotedForLog(m_rootKey).c_str());
    }

    // The innermost block open at the end of the file is the one named.
    void unclosed(const char* tag, size_t line, std::string_view action,
                  std::string_view part = {}) {
        // Blocks return from the inside out, so the first call comes from the innermost one and
        // later calls are ignored.
        if (!m_unclosed.empty()) return;
        m_unclosed = std::string(tag) + " opened at line " + std::to_string(line);
        if (!part.empty()) m_unclosed += " of track " + engine::quotedForLog(part);
        // An <Action> block mentions its name even when that is empty; <images> and <snode> pass
        // no name and get no such ending.
        if (!action.empty() || std::strcmp(tag, "<Action>") == 0)
            m_unclosed += " in action " + engine::quotedForLog(action);
    }

    SkelFile m_file;
    LineCursor m_lines;
    std::string_view m_rootKey;
    std::string_view m_name;
    ImageIndex m_images;
    bool m_fpsGiven = false;
    size_t m_badNumbers = 0;
    size_t m_firstBadLine = 0;
    std::string_view m_firstBadText;
    std::string m_unclosed;
    bool m_blank;
};

}  // namespace

SkelFile SkelReader::read(std::string_view text, std::string_view rootKey, std::string_view name) {
    return Reading(text, rootKey, name).read();
}
