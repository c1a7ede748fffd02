/*
 * Turns the words after --preview into a checked request, and a request into a file name for its
 * sheet. The parser picks a reader by the first word; a reader fills just the fields of its kind
 * or returns a message, so a result holds either a request or an error.
 */
#include "host/PreviewRequest.h"

#include <charconv>

#include "App/GameTypes.h"
#include "App/Utilities.h"

namespace host {

namespace {

std::optional<int> wholeNumber(const std::string& text, int minimum, int maximum) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" is caught by ptr != end; a
    // number too big for int is caught by ec.
    if (text.empty() || ec != std::errc() || ptr != end || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

std::optional<int> weaponFrom(const std::string& text) {
    // Asset words are tried before numbers.
    for (int w = 0; w < kWeaponCount; ++w)
        if (text == Utilities::convertWeaponTypeToString(w)) return w;
    return wholeNumber(text, 0, kWeaponCount - 1);
}

// Replaces each byte outside the plain ASCII set, so "walk/left 2" becomes "walk_left_2" and a
// two-byte UTF-8 letter becomes two underscores.
std::string safeForFileName(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!plain) c = '_';
    }
    return out;
}

PreviewRequestResult failure(std::string message) {
    return {std::nullopt, "--preview: " + std::move(message)};
}

PreviewRequestResult skeleton(const std::vector<std::string>& v) {
    // ROOT may be empty; only the file and the animation are required here.
    if (v[1].empty() || v[3].empty()) return failure("skeleton wants a FILE and an ANIMATION");
    PreviewRequest r;
    r.kind = PreviewRequest::Kind::Skeleton;
    r.file = v[1];
    r.root = v[2];
    r.animation = v[3];
    return {r, {}};
}

PreviewRequestResult thrower(const std::vector<std::string>& v) {
    PreviewRequest r;
    r.kind = PreviewRequest::Kind::Thrower;
    if (v[1] == "male")
        r.gender = kGenderMale;
    else if (v[1] == "female")
        r.gender = kGenderFemale;
    else
        return failure("thrower GENDER is male or female, got '" + v[1] + "'");
    const auto look = wholeNumber(v[2], 1, 3);
    if (!look) return failure("thrower LOOK is 1, 2 or 3, got '" + v[2] + "'");
    r.look = *look;
    const auto weapon = weaponFrom(v[3]);
    if (!weapon)
        return failure("thrower WEAPON is an asset word (bomb, firearrow, ...) or 0 to 17, got '" +
                       v[3] + "'");
    r.weapon = *weapon;
    return {r, {}};
}

}  // namespace

PreviewRequestResult parsePreviewRequest(const std::vector<std::string>& values) {
    // The readers index v[1] to v[3] unchecked, so the count must be settled first.
    if (values.size() != 4) return failure("wants KIND and three values");
    if (values[0] == "skeleton") return skeleton(values);
    if (values[0] == "thrower") return thrower(values);
    return failure("KIND is skeleton or thrower, got '" + values[0] + "'");
}

std::string PreviewRequest::defaultFileName() const {
    if (kind == Kind::Thrower)
        return "thrower-" + std::string(gender == kGenderMale ? "male" : "female") + "-" +
               std::to_string(look) + "-" + Utilities::convertWeaponTypeToString(weapon) + ".png";
    // With no slash, npos + 1 wraps to 0 and the whole name is kept.
    std::string stem = file.substr(file.find_last_of('/') + 1);
    // Only the last extension goes: "art/boy.skel.json" gives "boy.skel".
    stem = stem.substr(0, stem.rfind('.'));
    return safeForFileName("skeleton-" + stem + "-" + root + animation) + ".png";
}

}  // namespace host
