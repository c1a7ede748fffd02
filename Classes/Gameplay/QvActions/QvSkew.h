#pragma once

#include "engine/actions/SkewTo.h"
#include "engine/base/Geometry.h"

// Tweens a QvSprite's depth turns (rotation X and Y, which skeleton files call "skew") to end
// values, the short way round. Rotation X is folded by half turns and rotation Y by whole
// turns before the way is chosen, as the skeleton art was authored against that.
class QvSkew : public engine::SkewTo {
public:
    static engine::RefPtr<QvSkew> create(float duration, const engine::Vec2& end);
    QvSkew(float duration, const engine::Vec2& end);

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;
    engine::RefPtr<engine::Action> clone() const override;

private:
    float m_endX, m_endY;
    float m_startX = 0, m_startY = 0;
    float m_deltaX = 0, m_deltaY = 0;
};
