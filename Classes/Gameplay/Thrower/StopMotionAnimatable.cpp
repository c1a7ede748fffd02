/*
 * Provides what the thrower animations share for cutting parts out of one sprite sheet. loadSheet
 * sets the sheet name and texture that pictureRect and createPart use, so it has to be called
 * before them. checkedLook and isPose keep looks and poses inside the layout tables.
 */
#include "Gameplay/Thrower/StopMotionAnimatable.h"

#include <vector>

#include "App/Utilities.h"
#include "Data/SpriteSheetManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace {

// Sheet records are pixels of the tablet art; parts measure in points.
engine::Rect toPoints(const SpriteFrameData& d) {
    // With a scale factor of 2, a record 200 by 100 pixels becomes 100 by 50 points.
    const float f = engine::Director::getInstance()->getContentScaleFactor();
    return {float(d.x) / f, float(d.y) / f, float(d.width) / f, float(d.height) / f};
}

}  // namespace

StopMotionAnimatable::~StopMotionAnimatable() = default;

void StopMotionAnimatable::loadSheet(const std::string& word, int gender, int look) {
    m_sheet = Utilities::generateWeaponAssetName(word, gender, look);
    m_batch = engine::SpriteBatchNode::create(m_sheet);
}

engine::Rect StopMotionAnimatable::pictureRect(const std::string& frame) const {
    return toPoints(SpriteSheetManager::getSpriteFrameData(m_sheet, frame));
}

engine::RefPtr<QvSprite> StopMotionAnimatable::createPart() const {
    engine::RefPtr<QvSprite> part = QvSprite::create();
    // Without a batch node the part is still returned, just with no texture set.
    if (m_batch) part->setTexture(m_batch->getTexture());
    return part;
}

void StopMotionAnimatable::removePart(QvSprite* part, bool cleanup) {
    if (part) part->removeFromParent(cleanup);
}

// A bad look is replaced by a usable one, whereas isPose only reports a bad pose and leaves the
// caller to skip it.
int StopMotionAnimatable::checkedLook(int look) {
    if (look >= 1 && look <= 3) return look;
    ENGINE_LOG_WARN("Debug: thrower look %d is not 1..3; drawing look 1", look);
    return 1;
}

bool StopMotionAnimatable::isPose(int frame) {
    if (frame >= 0 && frame <= 2) return true;
    ENGINE_LOG_WARN("Debug: thrower pose %d is not 0..2; ignored", frame);
    return false;
}
