#pragma once

// The words the whole game speaks in. The numbers are stored in saved progress and passed
// between screens, so they never change.

// In the alphabetical order of the asset words: saved high scores, the owned-weapons text and
// the achievement indices depend on it.
enum WeaponType {
    kWeaponAngryCat = 0,
    kWeaponArrow = 1,
    kWeaponBomb = 2,
    kWeaponChangeOfHeart = 3,
    kWeaponCoffeeCup = 4,
    kWeaponCrossbow = 5,
    kWeaponFartBomb = 6,
    kWeaponFireArrow = 7,
    kWeaponFlamethrower = 8,
    kWeaponItchyPowderBomb = 9,
    kWeaponLightningBolt = 10,
    kWeaponMaceBalloon = 11,
    kWeaponMudPie = 12,
    kWeaponPiranha = 13,
    kWeaponRottenEgg = 14,
    kWeaponShark = 15,
    kWeaponTearGas = 16,
    kWeaponUglyPotion = 17,
};
inline constexpr int kWeaponCount = 18;

enum Scene {
    kSceneCoffeeShop = 0,
    kSceneOffice = 1,
    kSceneApartment = 2,
    kScenePark = 3,
    kSceneInferno = 4,
};
inline constexpr int kSceneCount = 5;

// The gender of the thrower; the ex is always of the other one.
enum PlayerGender {
    kGenderNone = -1,
    kGenderMale = 1,
    kGenderFemale = 2,
};

// Which of the three looks the ex has; -1 when none is chosen yet.
enum CharacterIndex {
    kCharacterNone = -1,
    kCharacter1 = 1,
    kCharacter2 = 2,
    kCharacter3 = 3,
};

enum BodyPart {
    kBodyPartTorso = 0,
    kBodyPartHead = 1,
    kBodyPartLeg = 2,
};

enum HitBodyPart {
    kHitHeart = 0,
    kHitHead = 1,
    kHitLeg = 2,
    kHitNone = 3,
    kHitTorso = 4,
    kHitThigh = 5,
    kHitShoe = 6,
};

enum ExPosition {
    kExPositionNear = 0,
    kExPositionMiddle = 1,
    kExPositionFar = 2,
};

enum WeaponWeight {
    kWeightLight = 1,
    kWeightMedium = 2,
    kWeightHeavy = 3,
};

enum AlertViewMessage {
    kAlertNoCoins = 0,
    kAlertHateEx = 1,
    kAlertReceivedCoins = 9,
};

enum LocalizationCode {
    kLanguageEnglish = 0,
    kLanguageChinese = 1,
    kLanguageJapanese = 2,
    kLanguageKorean = 3,
    kLanguageSpanish = 4,
};

// Weapon classifications as bit masks over the weapon value.
inline constexpr unsigned kThrowableMask = 0x35745;
inline constexpr unsigned kArrowMask = 0xa8ba;
inline constexpr unsigned kThrowAnimationMask = 0x35645;
inline constexpr unsigned kBowAnimationMask = 0xa8ba;
inline constexpr unsigned kFlamethrowerAnimationMask = 0x100;
inline constexpr unsigned kMissAnimationMask = 0x357cd;

inline constexpr bool isWeaponInMask(int weapon, unsigned mask) {
    return weapon >= 0 && weapon < kWeaponCount && ((mask >> weapon) & 1u) != 0;
}
