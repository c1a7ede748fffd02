#pragma once

#include <cstdint>
#include <string>

#include "Gameplay/Sprites/QvSprite.h"
#include "Gameplay/Thrower/StopMotionParts.h"
#include "engine/base/Geometry.h"
#include "engine/scene/SpriteBatchNode.h"

// Which family of poses the player asks for. Every member already knows its own family, so the
// number only documents the call.
enum AnimationId {
    kAnimationBow = 1,
    kAnimationThrow = 2,
};

// Values of StopMotionAnimatable::weaponCategory.
inline constexpr int32_t kWeaponCategoryBow = 0;
inline constexpr int32_t kWeaponCategoryThrow = 1;
inline constexpr int32_t kWeaponCategoryFlamethrower = 2;

// The thrower, put together from part sprites of one sprite sheet per look and weapon family
// and posed by swapping pictures, positions and parents: pose 0 at rest, 1 drawn, 2 released.
// Every picture is looked up once in init, so posing never touches a file or a catalogue.
class StopMotionAnimatable {
public:
    virtual ~StopMotionAnimatable();
    StopMotionAnimatable(const StopMotionAnimatable&) = delete;
    StopMotionAnimatable& operator=(const StopMotionAnimatable&) = delete;

    // Builds the parts for that look and weapon, hangs them on `node` and shows pose 0.
    virtual void init(int gender, int look, int weapon, engine::Node* node) = 0;
    // Shows pose `frame` (0..2); other frames are logged and ignored.
    virtual void replaceFrame(int id, int frame) = 0;
    // Puts every rotation back to 0.
    virtual void reset() = 0;

    int32_t weaponCategory = kWeaponCategoryBow;

    // The sheet the parts are cut from; null when its picture is missing.
    engine::SpriteBatchNode* getBatchNode() const { return m_batch.get(); }
    // The sheet's picture name, as the catalogue and the texture cache know it.
    const std::string& getSheetName() const { return m_sheet; }

protected:
    StopMotionAnimatable() = default;

    // The sheet "guy"/"girl" + look + "_" + word + ".png".
    void loadSheet(const std::string& word, int gender, int look);
    // A frame of the sheet in points; a frame the sheet lacks gives an empty rectangle.
    engine::Rect pictureRect(const std::string& frame) const;
    // A part showing nothing yet, drawing from the sheet's texture.
    engine::RefPtr<QvSprite> createPart() const;
    static void removePart(QvSprite* part, bool cleanup);

    // Looks number the rows of every layout table; anything but 1..3 is logged and drawn as 1.
    static int checkedLook(int look);
    static bool isPose(int frame);

private:
    engine::RefPtr<engine::SpriteBatchNode> m_batch;
    std::string m_sheet;
};
