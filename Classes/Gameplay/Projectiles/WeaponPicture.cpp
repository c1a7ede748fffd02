/*
 * Loads a sheet as a sprite and narrows it to one catalogued frame, falling back to the whole
 * picture.
 */
#include "Gameplay/Projectiles/WeaponPicture.h"

#include "Data/SpriteSheetManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

engine::RefPtr<QvSprite> WeaponPicture::create(const std::string& sheet, const std::string& frame) {
    engine::RefPtr<QvSprite> picture = QvSprite::create(sheet);
    if (!picture) return nullptr;
    const SpriteFrameData d = SpriteSheetManager::getSpriteFrameData(sheet, frame);
    // A record without a positive size counts as an unknown frame.
    if (d.width <= 0 || d.height <= 0) {
        ENGINE_LOG_WARN("Debug: %s has no frame %s; showing the whole picture", sheet.c_str(),
                        frame.c_str());
        return picture;
    }
    // Sheet records are pixels of the tablet art.
    const float f = engine::Director::getInstance()->getContentScaleFactor();
    // At a content scale factor of 2, a 100 x 60 pixel record at (40, 20) becomes 50 x 30 points
    // at (20, 10).
    picture->setTextureRect(
        {float(d.x) / f, float(d.y) / f, float(d.width) / f, float(d.height) / f});
    return picture;
}
