#include "Menus/Store/ItemCell.h"

#include <charconv>

#include "App/Utilities.h"
#include "Data/GameData.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/data/QuotedText.h"

namespace {

constexpr const char* kFont = "fonth.ttf";
constexpr float kPictureScale = 0.9f;

// The cell's art was laid out around its picture: the name 75 points under the picture's middle,
// the star at its upper right, the lock at its right. The picture sits where that column stands
// inside the selector's ring and the strip's 195 points: its middle 100 points above the strip's
// bottom, which is 19.5 points above the cell's own (the cells stand at 0.4 of the strip's
// height).
const engine::Vec2 kPictureAt{ItemCell::kWidth / 2, 119.5f};
const engine::Vec2 kNameAt = kPictureAt + engine::Vec2{0, -75};
const engine::Vec2 kStarAt = kPictureAt + engine::Vec2{54, 50};
const engine::Vec2 kLockAt = kPictureAt + engine::Vec2{64, -20};

}  // namespace

engine::RefPtr<ItemCell> ItemCell::create(const std::string& frameName, const std::string& name,
                                          const std::string& price, int isScene, int itemType) {
    auto cell = engine::makeRef<ItemCell>();
    return cell->initCell(frameName, name, price, isScene, itemType) ? cell : nullptr;
}

std::optional<int> ItemCell::parsePrice(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end || value < 0) return std::nullopt;
    return value;
}

bool ItemCell::initCell(const std::string& frameName, const std::string& name,
                        const std::string& price, int isScene, int itemType) {
    m_itemType = itemType;
    m_isScene = isScene;
    m_price = parsePrice(price);
    if (!m_price)
        ENGINE_LOG_WARN("Debug: store item %s has no price it can be sold for (%s); not for sale",
                        engine::quotedForLog(name).c_str(), engine::quotedForLog(price).c_str());
    setContentSize({kWidth, kHeight});
    setCascadeOpacityEnabled(true);

    m_picture = QvSprite::createWithSpriteFrameName(frameName);
    if (!m_picture) m_picture = QvSprite::create();  // logged by the sprite
    m_picture->setPosition(kPictureAt);
    m_picture->setScale(kPictureScale);
    addChild(m_picture.get());

    m_name = QvLabelTTF::create(name, kFont, 27, {kWidth, kHeight}, QvLabelTTF::HAlign::Center,
                                QvLabelTTF::VAlign::Center);
    if (m_name) {
        m_name->setPosition(kNameAt);
        m_name->setScale(1 / engine::Director::getInstance()->getContentScaleFactor());
        addChild(m_name.get());
    }

    m_star = QvSprite::create("icon_star.png");
    m_lock = QvSprite::create("icon_lock.png");
    if (!m_star) m_star = QvSprite::create();
    if (!m_lock) m_lock = QvSprite::create();
    m_star->setPosition(kStarAt);
    m_star->setVisible(false);
    addChild(m_star.get());
    m_lock->setPosition(kLockAt);
    addChild(m_lock.get());

    const bool owned = isScene ? GameData::hasScene(itemType) : GameData::hasWeapon(itemType);
    if (owned) {
        m_state = kOwned;
        m_lock->setVisible(false);
        const int current = isScene ? GameData::scene() : GameData::weapon();
        // The item in use shows so; choosing it again would restart the round's score.
        if (current == itemType) {
            if (isScene)
                GameData::purchaseScene(itemType);
            else
                GameData::purchaseWeapon(itemType);
            setInUse(true);
        }
    }
    return true;
}

void ItemCell::draw(engine::Renderer&, const engine::AffineTransform&) {}

void ItemCell::setOpacity(uint8_t opacity) {
    QvSprite::setOpacity(opacity);
    for (const auto& child : getChildren()) child->setOpacity(opacity);
}

void ItemCell::equipItem(int state) {
    switch (state) {
        case kLocked:
            buy();
            break;
        case kOwned:
            putInUse();
            break;
        case kInUse:
            takeOutOfUse();
            break;
        default:
            ENGINE_LOG_WARN("Debug: store cell asked for unknown state %d", state);
            break;
    }
}

// Coins that reach the price buy the item; the balance may end at 0, and a free item needs no
// coin at all. The purchase saves the cost and the item in one commit, so neither is ever kept
// without the other.
void ItemCell::buy() {
    if (!m_price) {
        ENGINE_LOG_WARN("Debug: store item %d has no price and is not for sale", m_itemType);
        return;
    }
    if (GameData::coin() < static_cast<uint32_t>(*m_price)) {
        Utilities::showPrompt(kAlertNoCoins);
        return;
    }
    GameData::creditCoins(-static_cast<int64_t>(*m_price));
    dispatch(kEventCoinsChanged, nullptr);
    m_state = kOwned;
    m_lock->setVisible(false);
    if (m_isScene)
        GameData::purchaseScene(m_itemType);
    else
        GameData::purchaseWeapon(m_itemType);
}

void ItemCell::putInUse() {
    setInUse(true);
    if (m_isScene) {
        GameData::scene() = m_itemType;
        return;
    }
    GameData::weapon() = m_itemType;
    GameData::setScore(0);
    dispatch(kEventPointsChanged, nullptr);
}

void ItemCell::takeOutOfUse() {
    setInUse(false);
}

void ItemCell::setInUse(bool inUse) {
    m_star->setVisible(inUse);
    m_picture->setScale(inUse ? 1.0f : kPictureScale);
    m_state = inUse ? kInUse : kOwned;
}
