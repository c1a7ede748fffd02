#pragma once

#include <array>

#include "Gameplay/Sprites/QvSprite.h"
#include "engine/scene/LayerColor.h"

// A resizable rounded box: four turned copies of one rounded corner and five solid bands. The
// box is centred on the node's origin and is black until coloured. The store puts its item
// description and price on two of them.
class Qv9Slice : public QvSprite {
public:
    // The side of a corner, in points.
    static constexpr float kCorner = 40;

    static engine::RefPtr<Qv9Slice> create();
    bool init();

    // The size of the centre; the box is kCorner larger on every side.
    void setSize(const engine::Size& innerSize);
    const engine::Size& getSize() const { return m_innerSize; }

    // Colours all nine pieces; their opacity stays.
    void setColor(const engine::Color3B& color) override;

private:
    // Lays the pieces out around the origin for the inner size.
    void adjustSize();
    // Bottom row first, left to right: the order they are added and drawn in.
    std::array<engine::Node*, 9> pieces() const;

    engine::RefPtr<QvSprite> m_topLeft;
    engine::RefPtr<QvSprite> m_topRight;
    engine::RefPtr<QvSprite> m_bottomLeft;
    engine::RefPtr<QvSprite> m_bottomRight;
    engine::RefPtr<engine::LayerColor> m_top;
    engine::RefPtr<engine::LayerColor> m_left;
    engine::RefPtr<engine::LayerColor> m_right;
    engine::RefPtr<engine::LayerColor> m_bottom;
    engine::RefPtr<engine::LayerColor> m_centre;
    engine::Size m_innerSize{480, 320};
};
