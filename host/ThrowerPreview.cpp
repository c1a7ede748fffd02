#include "host/ThrowerPreview.h"

#include "App/Utilities.h"
#include "Data/SpriteSheetManager.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Director.h"

namespace host {

ThrowerPreview::ThrowerPreview(int gender, int look, int weapon)
    : m_animation(Utilities::createAnimation(gender, weapon)) {
    SpriteSheetManager::initSprites();
    // The request was checked: a weapon always has an animation.
    m_animation->init(gender, look, weapon, &stage());
}

void ThrowerPreview::showFrame(int index) {
    const int family =
        m_animation->weaponCategory == kWeaponCategoryBow ? kAnimationBow : kAnimationThrow;
    m_animation->replaceFrame(family, index);
    // The fire arrow's flame shows its first picture once its animation has stepped.
    engine::Director::getInstance()->getActionManager()->update(0);
}

}  // namespace host
