#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "App/Observable.h"
#include "Gameplay/QvLabelTTF.h"
#include "Gameplay/Sprites/QvSprite.h"

// One weapon or scene in the store's strip: its picture and name, the lock while it is not
// bought and the star while it is in use. The cell draws nothing of its own; the strip fades it
// in only while drawing itself into its window, and the cell hands that opacity to its children.
class ItemCell : public QvSprite, public Observable {
public:
    static constexpr float kWidth = 216;
    static constexpr float kHeight = 195;

    enum State { kLocked = 0, kOwned = 1, kInUse = 2 };

    // `price` is the catalogue's text; anything but a whole number of coins leaves the item not
    // for sale (logged): a damaged catalogue must not give the store away.
    static engine::RefPtr<ItemCell> create(const std::string& frameName, const std::string& name,
                                           const std::string& price, int isScene, int itemType);

    bool initCell(const std::string& frameName, const std::string& name, const std::string& price,
                  int isScene, int itemType);

    // Does what the use button asks of a cell in `state`: buys a locked one (when the coins
    // reach the price, and it has one), puts an owned one in use, takes one in use out of use.
    void equipItem(int state);

    // 0 when the item has no price.
    int getPrice() const { return m_price.value_or(0); }
    bool hasPrice() const { return m_price.has_value(); }
    int getItemState() const { return m_state; }
    int getItemType() const { return m_itemType; }
    bool isScene() const { return m_isScene != 0; }

    QvSprite* getPicture() const { return m_picture.get(); }
    QvLabelTTF* getNameLabel() const { return m_name.get(); }
    QvSprite* getStar() const { return m_star.get(); }
    QvSprite* getLock() const { return m_lock.get(); }

    // The in-use look (star, full-size picture) alone, without the side effects of choosing the
    // item: the strip keeps its cells in step with what the play screen holds.
    void setInUse(bool inUse);

    void draw(engine::Renderer& renderer, const engine::AffineTransform& worldTransform) override;
    void setOpacity(uint8_t opacity) override;

    // None unless the text is a whole, non-negative number of coins.
    static std::optional<int> parsePrice(const std::string& text);

private:
    void buy();
    void putInUse();
    void takeOutOfUse();

    int m_itemType = 0;
    int m_isScene = 0;
    std::optional<int> m_price;
    int m_state = kLocked;
    engine::RefPtr<QvSprite> m_picture;
    engine::RefPtr<QvLabelTTF> m_name;
    engine::RefPtr<QvSprite> m_star;
    engine::RefPtr<QvSprite> m_lock;
};
