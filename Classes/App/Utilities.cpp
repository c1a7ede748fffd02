/*
 * Turns weapon, scene, gender and alert numbers into words, image names, positions and messages,
 * mostly through switches and tables indexed by the number. The image names build on one another:
 * generateAssetName gives the stem and the longer names add to it. A number outside the weapon,
 * scene or link table gives an empty string. The one thing remembered between calls is the last
 * far slot in generateExPosition.
 */
#include "Utilities.h"

#include <array>

#include "Constants.h"
#include "Data/LocalizationManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/MessageBox.h"

namespace {

// Indexed by weapon value, so the order must follow the weapon numbering. The words go into image
// names and are also the keys GameData stores high scores under: changing one would cut the game
// off from the scores already saved for that weapon.
const std::array<const char*, kWeaponCount> kWeaponWords = {
    "angryCat", "arrow",     "bomb",         "changeOfHeart",   "coffeeCup",     "crossbow",
    "fartBomb", "firearrow", "flamethrower", "itchyPowderBomb", "lightningBolt", "maceBalloon",
    "mudPie",   "piranha",   "rottenEgg",    "shark",           "tearGas",       "uglyPotion"};

const std::array<const char*, kSceneCount> kSceneWords = {"CoffeeShop", "Office", "Apartment",
                                                          "Park", "Inferno"};

// Every value but male gives "girl", an unset gender included.
const char* genderWord(int gender) {
    return gender == kGenderMale ? "guy" : "girl";
}

// Death pictures that are numbered per frame; the others are one picture for the whole death.
bool deathFramesNumbered(int gender, int weapon) {
    switch (weapon) {
        case kWeaponTearGas:
            // Here the gender decides: frame 3 of a tear gas death is "girl1_death_tearGas3.png"
            // for the female, but "guy1_death_tearGas.png" for the male, whatever the frame. Itchy
            // powder is the other way round.
            return gender == kGenderFemale;
        case kWeaponItchyPowderBomb:
            return gender == kGenderMale;
        case kWeaponAngryCat:
        case kWeaponRottenEgg:
        case kWeaponMudPie:
        case kWeaponUglyPotion:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string Utilities::convertWeaponTypeToString(int weapon) {
    if (weapon < 0 || weapon >= kWeaponCount) return "";
    return kWeaponWords[static_cast<size_t>(weapon)];
}

std::string Utilities::convertSceneTypeToString(int scene) {
    if (scene < 0 || scene >= kSceneCount) return "";
    return kSceneWords[static_cast<size_t>(scene)];
}

bool Utilities::hasMissAnimation(int weapon) {
    return isWeaponInMask(weapon, kMissAnimationMask);
}

float Utilities::generateWeight(int weight) {
    switch (weight) {
        case kWeightMedium:
            return 320.0f;
        case kWeightHeavy:
            return 400.0f;
        default:
            return 230.0f;
    }
}

void Utilities::getWeaponImageData(int weapon, float& size, engine::Vec2& anchor) {
    switch (weapon) {
        case kWeaponAngryCat:
            size = 35, anchor = {0.5f, 0.5f};
            break;
        case kWeaponBomb:
            size = 15, anchor = {0.5f, 0.35f};
            break;
        case kWeaponFartBomb:
            size = 15, anchor = {0.26f, 0.74f};
            break;
        case kWeaponFlamethrower:
        case kWeaponItchyPowderBomb:
        case kWeaponUglyPotion:
            size = 15, anchor = {0.5f, 0.3f};
            break;
        case kWeaponLightningBolt:
        case kWeaponMudPie:
            size = 20, anchor = {0.45f, 0.5f};
            break;
        case kWeaponRottenEgg:
            size = 17, anchor = {0.5f, 0.5f};
            break;
        case kWeaponTearGas:
            size = 10, anchor = {0.5f, 0.4f};
            break;
        case kWeaponArrow:
        case kWeaponChangeOfHeart:
        case kWeaponCoffeeCup:
        case kWeaponCrossbow:
        case kWeaponFireArrow:
        case kWeaponMaceBalloon:
        case kWeaponPiranha:
        case kWeaponShark:
            size = 4, anchor = {0.928f, 0.5f};
            break;
        // Both outputs keep what the caller put in them, so a caller that may pass a value outside
        // the table has to initialise them first.
        default:
            break;
    }
}

// The number follows the word directly, as in "guy2". Every longer image name starts with this
// stem, so a change here renames them all.
std::string Utilities::generateAssetName(int gender, int number) {
    return genderWord(gender) + std::to_string(number);
}

// The male character 1 gives the plist "guy1_skel.plist" and the prefix "guy1_"; whatever the two
// strings held before is replaced.
void Utilities::generateSkelFilePlistName(int exAssetGender, int character, std::string& plist,
                                          std::string& prefix) {
    plist = generateAssetName(exAssetGender, character) + "_skel.plist";
    prefix = generateAssetName(exAssetGender, character) + "_";
}

std::string Utilities::generateWeaponAssetName(const std::string& word, int gender, int number) {
    return generateAssetName(gender, number) + "_" + word + ".png";
}

// Always uses number 1 of the gender. Only the arrow looks at the body part, and only the female
// head picture is then numbered: frame 2 gives "girl1_death_arrow_head2.png", while the male one
// is "guy1_death_arrow_head.png". For the other weapons deathFramesNumbered decides whether the
// frame counts.
std::string Utilities::generateExDeathFilename(int gender, int weapon, int bodyPart,
                                               unsigned short frame) {
    std::string name = generateAssetName(gender, 1) + "_death_" + convertWeaponTypeToString(weapon);
    if (weapon == kWeaponArrow) {
        switch (bodyPart) {
            case kBodyPartHead:
                name += "_head";
                break;
            case kBodyPartLeg:
                name += "_leg";
                break;
            case kBodyPartTorso:
                name += "_torso";
                break;
            default:
                break;
        }
        if (gender == kGenderFemale && bodyPart == kBodyPartHead) name += std::to_string(frame);
    } else if (deathFramesNumbered(gender, weapon)) {
        name += std::to_string(frame);
    }
    return name + ".png";
}

void Utilities::resetPoint(engine::Vec2& point) {
    point = {-1, -1};
}

bool Utilities::isPointValue(const engine::Vec2& point) {
    // Both coordinates must be above -1, so (5, -1) is no point, and neither is a real position at
    // or beyond -1 on either axis.
    return point.x > -1 && point.y > -1;
}

engine::Vec2 Utilities::generateExPosition(int position) {
    const float scale = ISIPAD ? 1.0f : g_contentScaleFactor;
    const float w = 1024 * scale;
    const float h = 768 * scale;
    if (position == kExPositionMiddle) return {1.25f * w, 0.17f * h};
    // Near is also the fallback for an unknown position. At scale 1 it is (870.4, 130.56).
    if (position != kExPositionFar) return {0.85f * w, 0.17f * h};
    // Remembered for the whole process; starting at 0 keeps the very first far slot off 0.
    static int16_t previousSlot = 0;
    // Draws until the slot differs from the last one; with three slots, two always remain to be
    // drawn. Each higher slot is nearer and higher up: at scale 1, slot 1 is (1.75 * 1024, 0.22 *
    // 768), or (1792, 168.96).
    int16_t slot = previousSlot;
    while (slot == previousSlot) slot = static_cast<int16_t>(engine::random32() % 3);
    previousSlot = slot;
    return {(1.85f - 0.1f * slot) * w, (0.17f + 0.05f * slot) * h};
}

namespace {

// The maker's other products, by the word their icon and name are filed under. Each link ends in
// the "/urlChecker" marker the screens that open them look for and cut off.
constexpr std::array<const char*, Utilities::kUrlCount> kProductLinks = {
    "https://games.pelorin.example/bubblepop/urlChecker",
    "https://games.pelorin.example/snowball/urlChecker",
    "https://games.pelorin.example/pizzatoss/urlChecker",
    "https://games.pelorin.example/catapult/urlChecker",
    "https://games.pelorin.example/dunktank/urlChecker",
    "https://games.pelorin.example/paperplane/urlChecker",
    "https://games.pelorin.example/pillowfight/urlChecker",
    "https://games.pelorin.example/waterballoon/urlChecker",
    "https://games.pelorin.example/pieinthesky/urlChecker",
    "https://games.pelorin.example/tomatofest/urlChecker",
    "https://games.pelorin.example/dodgeball/urlChecker",
    "https://games.pelorin.example/bowling/urlChecker",
    "https://games.pelorin.example/spacejunk/urlChecker",
    "https://games.pelorin.example/zombiegolf/urlChecker",
    "https://games.pelorin.example/penguinslide/urlChecker",
    "https://games.pelorin.example/dragonbbq/urlChecker",
    "",  // retired product: its row is not shown
    "https://games.pelorin.example/skaterush/urlChecker",
    "https://games.pelorin.example/candycannon/urlChecker",
    "https://games.pelorin.example/robotrumble/urlChecker",
    "https://games.pelorin.example/fishfling/urlChecker",
    "https://games.pelorin.example/kitebattle/urlChecker",
};

}  // namespace

std::string Utilities::getUrl(int index) {
    if (index < 0 || index >= kUrlCount) return "";
    // The table needs a text in each of its kUrlCount rows. Raising the count without adding a row
    // would leave a null pointer at the end, which cannot be made into a string.
    return kProductLinks[static_cast<size_t>(index)];
}

void Utilities::showPrompt(int message) {
    // These hold lookup keys, not display text, so their spelling has to match the string table
    // exactly.
    const char* title = "";
    const char* text = "";
    switch (message) {
        case kAlertNoCoins:
            title = "alert_wait";
            text = "alert_nocoins";
            break;
        case kAlertHateEx:
            title = "alert_hatex";
            text = "alert_home";
            break;
        case kAlertReceivedCoins:
            title = "alert_recieve5coins";
            text = "alert_watchvid";
            break;
        default:
            break;
    }
    // An empty key skips the lookup, so an unknown alert gives empty texts without asking for a
    // string that has no name.
    auto localised = [](const char* key) {
        return *key ? LocalizationManager::getStringForKey(key) : std::string();
    };
    engine::MessageBox::show(localised(title), localised(text));
}
