#pragma once

#include <memory>
#include <string>

#include "GameTypes.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class PlayField;
class ProjectileWeapon;
class StopMotionAnimatable;

// Conversions, classifications and asset names shared by every screen.
class Utilities {
public:
    static std::string convertWeaponTypeToString(int weapon);
    static std::string convertSceneTypeToString(int scene);
    static bool hasMissAnimation(int weapon);
    // Fall acceleration of a weapon weight; anything unknown falls as light.
    static float generateWeight(int weight);
    // The flying image's size value and anchor point; values outside the table write nothing.
    static void getWeaponImageData(int weapon, float& size, engine::Vec2& anchor);

    // The thrower's part animation for the weapon's family, not yet initialised; none for a
    // value that is no weapon. The male member is built for gender 1, except that the flamethrower
    // asks whether the gender is female, so an unset gender gets a male flamethrower and female
    // bow and throw animations.
    static std::unique_ptr<StopMotionAnimatable> createAnimation(int gender, int weapon);
    // The flying projectile of a weapon: a Throwable for thrown weapons, an Arrow for the
    // bow-shot ones; none for a value that is no weapon.
    static engine::RefPtr<ProjectileWeapon> getWeapon(int weapon, PlayField& field);

    static std::string generateAssetName(int gender, int number);
    static void generateSkelFilePlistName(int exAssetGender, int character, std::string& plist,
                                          std::string& prefix);
    static std::string generateWeaponAssetName(const std::string& word, int gender, int number);
    static std::string generateExDeathFilename(int exAssetGender, int weapon, int bodyPart,
                                               unsigned short frame);

    // Where the ex stands for a distance, in play-screen world points. Far positions pick one of
    // three slots, never the one the previous far position used.
    static engine::Vec2 generateExPosition(int position);
    // Store page of one of the maker's other products (0..21); "" outside the table and for 16.
    static std::string getUrl(int index);
    static constexpr int kUrlCount = 22;

    // The localised message box of an alert; a value not in the table shows an empty box.
    static void showPrompt(int message);

    // (-1, -1) marks "no point".
    static void resetPoint(engine::Vec2& point);
    static bool isPointValue(const engine::Vec2& point);
};
