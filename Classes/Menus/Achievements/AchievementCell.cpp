/*
 * Builds one list row from pictures and bitmap-font labels when initWith runs; create alone gives
 * an empty cell. The container is made first, because its centre and size place everything else,
 * and the labels and star are its siblings, not its children. Call initWith once per cell, since
 * each call adds another set of children.
 */
#include "Menus/Achievements/AchievementCell.h"

#include "App/Constants.h"
#include "Data/LocalizationManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

using engine::RefPtr;

RefPtr<AchievementCell> AchievementCell::create() {
    return engine::makeRef<AchievementCell>();
}

void AchievementCell::initWith(const std::string& nameKey, const std::string& descriptionKey,
                               int percent, float rowOffset, float x, bool unlocked) {
    const float factor = engine::Director::getInstance()->getContentScaleFactor();
    m_container = QvSprite::create("ach_container.png");
    // An empty sprite stands in for a missing picture, so the position and size read below still
    // have an object behind them.
    if (!m_container) m_container = QvSprite::create();
    // Rows count downwards from 70: a rowOffset of 225 gives y = -155.
    m_container->setPosition(x, 70 - rowOffset);
    addChild(m_container.get());
    const engine::Vec2 c = m_container->getPosition();
    const engine::Size cs = m_container->getContentSize();

    const float textScale = ISIPAD ? 0.3f * factor : 0.7f;
    m_name = engine::LabelBMFont::create(LocalizationManager::getStringForKey(nameKey),
                                         ISIPAD ? "achname.fnt" : "fonth_small.fnt");
    m_name->setColor({56, 56, 56});
    m_name->setScale(textScale);
    m_name->setPosition(c.x, c.y + 0.2f * cs.height);
    addChild(m_name.get());
    m_description =
        engine::LabelBMFont::create(LocalizationManager::getStringForKey(descriptionKey),
                                    ISIPAD ? "achdesc.fnt" : "corbel_small.fnt");
    m_description->setColor({116, 116, 116});
    m_description->setScale(textScale);
    m_description->setPosition(c.x, c.y - 0.2f * cs.height);
    addChild(m_description.get());

    m_percent = engine::LabelBMFont::create(std::to_string(percent) + "%", "achname.fnt");
    // Anchored at its left edge, so "5%" and "100%" start at the same x and longer text grows to
    // the right.
    m_percent->setAnchorPoint({0, 0.5f});
    m_percent->setScale(0.32f * factor);
    m_percent->setPosition(c.x + 0.415f * cs.width, c.y);
    addChild(m_percent.get());

    if (!unlocked) return;
    ENGINE_LOG_INFO("Debug:: '%s' achieved", nameKey.c_str());
    m_star = QvSprite::create("icon_star_ach.png");
    // m_star stays null for a locked row or a missing picture, so users of getStar must check it.
    if (!m_star) return;
    // The star covers the socket at the row's left end on every layout. (Placed 0.91 widths left
    // on the long phone it stood outside the list's window, so no unlocked row showed one.)
    m_star->setPosition(c.x - 0.4545f * cs.width, c.y);
    addChild(m_star.get(), 999);
}
