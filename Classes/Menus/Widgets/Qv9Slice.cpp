/*
 * Draws a rounded box of any size from nine child nodes: four corners made from one picture by
 * mirroring, and five plain colour bands for the edges and the middle. init creates the pieces,
 * and setSize stretches the bands and moves the corners, which keep their size. The caller gives
 * the inner size; the border of kCorner on each side comes on top of it.
 */
#include "Menus/Widgets/Qv9Slice.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

using engine::RefPtr;

namespace {
// The rounded corner is cut from the thought bubble's picture.
constexpr const char* kCornerPicture = "thoughtbubble.png";
constexpr engine::Rect kCornerRect{{0, 8}, {Qv9Slice::kCorner, Qv9Slice::kCorner}};
constexpr engine::Color4B kOpaqueBlack{0, 0, 0, 255};

// The picture shows the top right corner, so a scale of -1 in x turns it into a left one and -1 in
// y into a bottom one.
RefPtr<QvSprite> corner(engine::SpriteFrame* frame, float scaleX, float scaleY) {
    RefPtr<QvSprite> piece = QvSprite::create();
    if (frame) piece->initWithSpriteFrame(frame);
    piece->setScaleX(scaleX);
    piece->setScaleY(scaleY);
    piece->setColor({0, 0, 0});
    return piece;
}

// Starts without a size; adjustSize gives each band its width and height.
RefPtr<engine::LayerColor> band() {
    return engine::LayerColor::create(kOpaqueBlack, 0, 0);
}
}  // namespace

RefPtr<Qv9Slice> Qv9Slice::create() {
    auto box = engine::makeRef<Qv9Slice>();
    box->init();
    return box;
}

bool Qv9Slice::init() {
    // A missing picture (logged by the texture cache) leaves the corners blank; the bands still
    // make a box.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(kCornerPicture);
    RefPtr<engine::SpriteFrame> frame =
        texture ? engine::SpriteFrame::createWithTexture(texture, kCornerRect) : nullptr;
    m_topLeft = corner(frame.get(), -1, 1);
    m_topRight = corner(frame.get(), 1, 1);
    m_bottomLeft = corner(frame.get(), -1, -1);
    m_bottomRight = corner(frame.get(), 1, -1);
    m_top = band();
    m_left = band();
    m_right = band();
    m_bottom = band();
    m_centre = band();
    for (engine::Node* piece : pieces()) addChild(piece);
    // The pieces sit around the origin, so the origin is the anchor: the box is centred on the
    // node's position and turns and scales about its centre.
    setAnchorPoint({0, 0});
    // A starting size, so the box is laid out before anyone calls setSize; the pieces must exist
    // by now.
    setSize({480, 320});
    return true;
}

void Qv9Slice::setSize(const engine::Size& innerSize) {
    m_innerSize = innerSize;
    adjustSize();
}

void Qv9Slice::adjustSize() {
    constexpr float c = kCorner;
    const float w = m_innerSize.width;
    const float h = m_innerSize.height;
    const float hw = (w + 2 * c) / 2;
    const float hh = (h + 2 * c) / 2;
    m_bottomLeft->setPosition(c / 2 - hw, c / 2 - hh);
    m_bottom->changeWidthAndHeight(w, c);
    m_bottom->setPosition(c - hw, -hh);
    m_bottomRight->setPosition(1.5f * c + w - hw, c / 2 - hh);
    m_left->changeWidthAndHeight(c, h);
    m_left->setPosition(-hw, c - hh);
    m_centre->changeWidthAndHeight(w, h);
    m_centre->setPosition(c - hw, c - hh);
    m_right->changeWidthAndHeight(c, h);
    m_right->setPosition(w + c - hw, c - hh);
    m_topLeft->setPosition(c / 2 - hw, 1.5f * c + h - hh);
    m_top->changeWidthAndHeight(w, c);
    m_top->setPosition(c - hw, c + h - hh);
    m_topRight->setPosition(1.5f * c + w - hw, 1.5f * c + h - hh);
    setContentSize({w + 2 * c, h + 2 * c});
}

// The visible box is made of the children, so the colour has to be passed on to each of them.
void Qv9Slice::setColor(const engine::Color3B& color) {
    QvSprite::setColor(color);
    for (engine::Node* piece : pieces()) piece->setColor(color);
}

// Rows from bottom to top, each from left to right. The pointers are null until init has made the
// pieces.
std::array<engine::Node*, 9> Qv9Slice::pieces() const {
    return {m_bottomLeft.get(), m_bottom.get(), m_bottomRight.get(),
            m_left.get(),       m_centre.get(), m_right.get(),
            m_topLeft.get(),    m_top.get(),    m_topRight.get()};
}
