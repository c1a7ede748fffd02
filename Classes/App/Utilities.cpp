#include "Utilities.h"

#include <array>

namespace {

const std::array<const char*, kWeaponCount> kWeaponWords = {
    "angryCat",     "arrow",           "bomb",          "changeOfHeart", "coffeeCup",
    "crossbow",     "fartBomb",        "firearrow",     "flamethrower",  "itchyPowderBomb",
    "lightningBolt", "maceBalloon",    "mudPie",        "piranha",       "rottenEgg",
    "shark",        "tearGas",         "uglyPotion"};

const std::array<const char*, kSceneCount> kSceneWords = {"CoffeeShop", "Office", "Apartment",
                                                          "Park", "Inferno"};

const char* genderWord(int gender) { return gender == kGenderMale ? "guy" : "girl"; }

// Death pictures that are numbered per frame; the others are one picture for the whole death.
bool deathFramesNumbered(int gender, int weapon) {
    switch (weapon) {
        case kWeaponTearGas: return gender == kGenderFemale;
        case kWeaponItchyPowderBomb: return gender == kGenderMale;
        case kWeaponAngryCat:
        case kWeaponRottenEgg:
        case kWeaponMudPie:
        case kWeaponUglyPotion: return true;
        default: return false;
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

bool Utilities::hasMissAnimation(int weapon) { return isWeaponInMask(weapon, kMissAnimationMask); }

float Utilities::generateWeight(int weight) {
    switch (weight) {
        case kWeightMedium: return 320.0f;
        case kWeightHeavy: return 400.0f;
        default: return 230.0f;
    }
}

void Utilities::getWeaponImageData(int weapon, float& size, engine::Vec2& anchor) {
    switch (weapon) {
        case kWeaponAngryCat: size = 35, anchor = {0.5f, 0.5f}; break;
        case kWeaponBomb: size = 15, anchor = {0.5f, 0.35f}; break;
        case kWeaponFartBomb: size = 15, anchor = {0.26f, 0.74f}; break;
        case kWeaponFlamethrower:
        case kWeaponItchyPowderBomb:
        case kWeaponUglyPotion: size = 15, anchor = {0.5f, 0.3f}; break;
        case kWeaponLightningBolt:
        case kWeaponMudPie: size = 20, anchor = {0.45f, 0.5f}; break;
        case kWeaponRottenEgg: size = 17, anchor = {0.5f, 0.5f}; break;
        case kWeaponTearGas: size = 10, anchor = {0.5f, 0.4f}; break;
        case kWeaponArrow:
        case kWeaponChangeOfHeart:
        case kWeaponCoffeeCup:
        case kWeaponCrossbow:
        case kWeaponFireArrow:
        case kWeaponMaceBalloon:
        case kWeaponPiranha:
        case kWeaponShark: size = 4, anchor = {0.928f, 0.5f}; break;
        default: break;
    }
}

std::string Utilities::generateAssetName(int gender, int number) {
    return genderWord(gender) + std::to_string(number);
}

void Utilities::generateSkelFilePlistName(int exAssetGender, int character, std::string& plist,
                                          std::string& prefix) {
    plist = generateAssetName(exAssetGender, character) + "_skel.plist";
    prefix = generateAssetName(exAssetGender, character) + "_";
}

std::string Utilities::generateWeaponAssetName(const std::string& word, int gender, int number) {
    return generateAssetName(gender, number) + "_" + word + ".png";
}

std::string Utilities::generateExDeathFilename(int gender, int weapon, int bodyPart,
                                               unsigned short frame) {
    std::string name = generateAssetName(gender, 1) + "_death_" + convertWeaponTypeToString(weapon);
    if (weapon == kWeaponArrow) {
        switch (bodyPart) {
            case kBodyPartHead: name += "_head"; break;
            case kBodyPartLeg: name += "_leg"; break;
            case kBodyPartTorso: name += "_torso"; break;
            default: break;
        }
        if (gender == kGenderFemale && bodyPart == kBodyPartHead) name += std::to_string(frame);
    } else if (deathFramesNumbered(gender, weapon)) {
        name += std::to_string(frame);
    }
    return name + ".png";
}

void Utilities::resetPoint(engine::Vec2& point) { point = {-1, -1}; }

bool Utilities::isPointValue(const engine::Vec2& point) { return point.x > -1 && point.y > -1; }
