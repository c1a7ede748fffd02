/*
 * Translates enumeration values into their names for traces. Each method owns a constant table of
 * number and name pairs and passes it to lookUp(), which falls back to the number as text.
 */
#include "GameTypeNames.h"

#include <array>
#include <utility>

#include "GameTypes.h"

namespace {

// The search goes by the stored number rather than by position, so tables may have gaps or
// negative values. N is deduced from the table, which lets one function serve every size.
template <size_t N>
std::string lookUp(const std::array<std::pair<int, const char*>, N>& names, int value) {
    for (const auto& [number, name] : names)
        if (number == value) return name;
    return std::to_string(value);
}

}  // namespace

std::string GameTypeNames::event(int value) {
    // The size must equal the number of rows. Too small does not compile; too large leaves
    // zero-filled rows with a null name. An event added to the enumeration without a row here
    // shows up as its bare number.
    static constexpr std::array<std::pair<int, const char*>, 16> kNames = {{
        {kEventExHit, "kEventExHit"},
        {kEventExDeathAnimDone, "kEventExDeathAnimDone"},
        {kEventExTeleportDone, "kEventExTeleportDone"},
        {kEventExBlinkReviveDone, "kEventExBlinkReviveDone"},
        {kEventPopupDone, "kEventPopupDone"},
        {kEventWeaponMiss, "kEventWeaponMiss"},
        {kEventOutOfBounds, "kEventOutOfBounds"},
        {kEventCoinsChanged, "kEventCoinsChanged"},
        {kEventPointsChanged, "kEventPointsChanged"},
        {kEventDescriptionChanged, "kEventDescriptionChanged"},
        {kEventResetGame, "kEventResetGame"},
        {kEventPauseGame, "kEventPauseGame"},
        {kEventGetFreeCoins, "kEventGetFreeCoins"},
        {kEventAdFinished, "kEventAdFinished"},
        {kEventAdStarted, "kEventAdStarted"},
        {kEventLocalizationChanged, "kEventLocalizationChanged"},
    }};
    return lookUp(kNames, value);
}

// The values are -1, 1 and 2, so 0 is not a gender and comes back as "0".
std::string GameTypeNames::gender(int value) {
    static constexpr std::array<std::pair<int, const char*>, 3> kNames = {{
        {kGenderNone, "kGenderNone"},
        {kGenderMale, "kGenderMale"},
        {kGenderFemale, "kGenderFemale"},
    }};
    return lookUp(kNames, value);
}

std::string GameTypeNames::character(int value) {
    static constexpr std::array<std::pair<int, const char*>, 4> kNames = {{
        {kCharacterNone, "kCharacterNone"},
        {kCharacter1, "kCharacter1"},
        {kCharacter2, "kCharacter2"},
        {kCharacter3, "kCharacter3"},
    }};
    return lookUp(kNames, value);
}

std::string GameTypeNames::exPosition(int value) {
    static constexpr std::array<std::pair<int, const char*>, 3> kNames = {{
        {kExPositionNear, "kExPositionNear"},
        {kExPositionMiddle, "kExPositionMiddle"},
        {kExPositionFar, "kExPositionFar"},
    }};
    return lookUp(kNames, value);
}

// Expects HitBodyPart numbers, not BodyPart ones: 0 is kHitHeart here, whereas 0 in BodyPart is
// the torso.
std::string GameTypeNames::hitBodyPart(int value) {
    static constexpr std::array<std::pair<int, const char*>, 7> kNames = {{
        {kHitHeart, "kHitHeart"},
        {kHitHead, "kHitHead"},
        {kHitLeg, "kHitLeg"},
        {kHitNone, "kHitNone"},
        {kHitTorso, "kHitTorso"},
        {kHitThigh, "kHitThigh"},
        {kHitShoe, "kHitShoe"},
    }};
    return lookUp(kNames, value);
}
