#include "host/preview/ThrowerPreview.h"

#include "App/Utilities.h"
#include "Data/SpriteSheetManager.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Director.h"

namespace host {

ThrowerPreview::ThrowerPreview(int gender, int look, int weapon)
    : m_gender(gender), m_look(look), m_weapon(weapon) {
    SpriteSheetManager::initSprites();
    build();
}

void ThrowerPreview::build() {
    // The old parts leave the stage before the new ones arrive.
    m_animation.reset();
    m_animation = Utilities::createAnimation(m_gender, m_weapon);
    // The request was checked: a weapon always has an animation.
    m_animation->init(m_gender, m_look, m_weapon, &stage());
}

void ThrowerPreview::restart() {
    build();
    m_animation->reset();
}

std::string ThrowerPreview::whyNothingShows() const {
    const std::string sheet = "'" + m_animation->getSheetName() + "'";
    if (!m_animation->getBatchNode()) return "the thrower's picture " + sheet + " is missing";
    return "SpriteSheets.xml gives none of the thrower's parts in " + sheet;
}

void ThrowerPreview::showFrame(int index) {
    const int family =
        m_animation->weaponCategory == kWeaponCategoryBow ? kAnimationBow : kAnimationThrow;
    m_animation->replaceFrame(family, index);
    // The fire arrow's flame shows its first picture once its animation has stepped.
    engine::Director::getInstance()->getActionManager()->update(0);
}

}  // namespace host
