/*
 * Turns the words after --preview into a checked PreviewRequest and names the sheet drawn from it.
 * parsePreviewRequest checks the count before anything else, then hands the whole list to the
 * builder for its kind, and the builders index into it relying on that count. Thrower and scene
 * share throwerValues, which starts at a different place for each. The first value that doesn't
 * fit ends the parse with a message instead of a request.
 */
#include "host/preview/PreviewRequest.h"

#include <cctype>
#include <charconv>

#include "App/GameTypes.h"
#include "App/Utilities.h"

namespace host {

namespace {

// The whole text must be the number: "3x" stops before the end and is refused, as is a leading
// space or '+', and a value too big for int comes back as an error in ec.
std::optional<int> wholeNumber(const std::string& text, int minimum, int maximum) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

// Words are tried first, in their exact case; anything else must be a number. The message in
// throwerValues spells the range out as 0 to 17, so it has to change along with kWeaponCount.
std::optional<int> weaponFrom(const std::string& text) {
    for (int w = 0; w < kWeaponCount; ++w)
        if (text == Utilities::convertWeaponTypeToString(w)) return w;
    return wholeNumber(text, 0, kWeaponCount - 1);
}

std::string lowerCase(std::string text) {
    // tolower is undefined for negative values other than EOF, and a plain char can be negative,
    // hence the cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::optional<int> sceneFrom(const std::string& text) {
    for (int s = 0; s < kSceneCount; ++s)
        if (lowerCase(text) == sceneWord(s)) return s;
    return wholeNumber(text, 0, kSceneCount - 1);
}

// Works byte by byte, so the length stays the same and a two-byte UTF-8 letter becomes two
// underscores.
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
    if (v[1].empty() || v[3].empty()) return failure("skeleton wants a FILE and an ANIMATION");
    PreviewRequest r;
    r.kind = PreviewRequest::Kind::Skeleton;
    r.file = v[1];
    r.root = v[2];
    r.animation = v[3];
    return {r, {}};
}

// GENDER LOOK WEAPON, the thrower's three values, from `v[first]` on.
PreviewRequestResult throwerValues(PreviewRequest r, const std::vector<std::string>& v,
                                   size_t first) {
    const std::string& kind = v[0];
    const std::string& gender = v[first];
    if (gender == "male")
        r.gender = kGenderMale;
    else if (gender == "female")
        r.gender = kGenderFemale;
    else
        return failure(kind + " GENDER is male or female, got '" + gender + "'");
    const auto look = wholeNumber(v[first + 1], 1, 3);
    if (!look) return failure(kind + " LOOK is 1, 2 or 3, got '" + v[first + 1] + "'");
    r.look = *look;
    const auto weapon = weaponFrom(v[first + 2]);
    if (!weapon)
        return failure(kind + " WEAPON is an asset word (bomb, firearrow, ...) or 0 to 17, got '" +
                       v[first + 2] + "'");
    r.weapon = *weapon;
    return {r, {}};
}

PreviewRequestResult thrower(const std::vector<std::string>& v) {
    PreviewRequest r;
    r.kind = PreviewRequest::Kind::Thrower;
    return throwerValues(r, v, 1);
}

PreviewRequestResult scene(const std::vector<std::string>& v) {
    PreviewRequest r;
    r.kind = PreviewRequest::Kind::Scene;
    const auto which = sceneFrom(v[1]);
    if (!which)
        return failure(
            "scene SCENE is coffeeshop, office, apartment, park, inferno or 0 to 4, "
            "got '" +
            v[1] + "'");
    r.scene = *which;
    // v[1] was the scene, so the thrower's values sit at 2, 3 and 4.
    return throwerValues(r, v, 2);
}

}  // namespace

std::string sceneWord(int scene) {
    return lowerCase(Utilities::convertSceneTypeToString(scene));
}

// An unknown kind counts as 4, so with four values it gets as far as the message that lists the
// kinds.
size_t previewValueCount(const std::string& kind) {
    return kind == "scene" ? 5 : 4;
}

PreviewRequestResult parsePreviewRequest(const std::vector<std::string>& values) {
    if (values.empty() || values.size() != previewValueCount(values[0]))
        return failure("wants KIND and its values");
    if (values[0] == "skeleton") return skeleton(values);
    if (values[0] == "thrower") return thrower(values);
    if (values[0] == "scene") return scene(values);
    return failure("KIND is skeleton, thrower or scene, got '" + values[0] + "'");
}

std::string PreviewRequest::defaultFileName() const {
    const std::string thrower = std::string(gender == kGenderMale ? "male" : "female") + "-" +
                                std::to_string(look) + "-" +
                                Utilities::convertWeaponTypeToString(weapon) + ".png";
    if (kind == Kind::Thrower) return "thrower-" + thrower;
    if (kind == Kind::Scene) return "scene-" + sceneWord(scene) + "-" + thrower;
    // Without a '/', npos + 1 wraps to 0 and the whole name stays. The file anims/girl_idle.skel
    // with root girl2_ and animation idle gives skeleton-girl_idle-girl2_idle.png.
    std::string stem = file.substr(file.find_last_of('/') + 1);
    stem = stem.substr(0, stem.rfind('.'));
    return safeForFileName("skeleton-" + stem + "-" + root + animation) + ".png";
}

}  // namespace host
