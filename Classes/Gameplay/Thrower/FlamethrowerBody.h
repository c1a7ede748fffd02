#pragma once

#include <array>

#include "App/GameTypes.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "Gameplay/Thrower/StopMotionAnimatable.h"
#include "Gameplay/Thrower/StopMotionParts.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

// Where each look's body sits on its legs, and about which point aiming turns it.
struct FlamethrowerFit {
    std::array<engine::Vec2, 3> bodyPosition;
    std::array<engine::Vec2, 3> bodyAnchor;
};

// A thrower with the flamethrower, for either gender's poses: legs carrying the body that holds
// the flamethrower. It has one pose; aiming turns the body.
template <class Animation>
class FlamethrowerBody : public Animation {
public:
    ~FlamethrowerBody() override {
        for (QvSprite* part : {m_body.get(), m_legs.get()})
            if (part) part->removeFromParent(false);
    }

    void init(int, int look, int, engine::Node* node) override {
        this->weaponCategory = kWeaponCategoryFlamethrower;
        const int checked = this->checkedLook(look);
        this->loadSheet("throw", m_gender, checked);
        m_legs = this->createPart();
        m_body = this->createPart();
        showPicture(*m_body, this->pictureRect("flamethrower"));
        showPicture(*m_legs, this->pictureRect("legs"));
        m_legs->setPositionY(kLegsY);
        m_body->setPosition(m_fit.bodyPosition[static_cast<size_t>(checked - 1)]);
        m_body->setAnchorPoint(m_fit.bodyAnchor[static_cast<size_t>(checked - 1)]);
        m_legs->addChild(m_body.get());
        if (node) node->addChild(m_legs.get());
    }
    // The flamethrower is never drawn back or released: nothing changes.
    void replaceFrame(int, int) override {}

protected:
    FlamethrowerBody(int gender, const FlamethrowerFit& fit) : m_gender(gender), m_fit(fit) {}

    void turnBody(float degrees) {
        if (m_body) m_body->setRotation(degrees);
    }

private:
    static constexpr float kLegsY = -10;

    int m_gender;
    const FlamethrowerFit& m_fit;
    engine::RefPtr<QvSprite> m_legs, m_body;
};
