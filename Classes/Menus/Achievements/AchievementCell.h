#pragma once

#include <string>

#include "Gameplay/Sprites/QvSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelBMFont.h"

// One row of the achievements list: the container, the name and description, the progress in
// whole percent, and a star when the achievement is unlocked.
class AchievementCell : public engine::Sprite {
public:
    static engine::RefPtr<AchievementCell> create();
    // `rowOffset` moves the row down from the first row's place; `x` is the row's centre.
    void initWith(const std::string& nameKey, const std::string& descriptionKey, int percent,
                  float rowOffset, float x, bool unlocked);

    engine::LabelBMFont* getName() const { return m_name.get(); }
    engine::LabelBMFont* getDescription() const { return m_description.get(); }
    engine::LabelBMFont* getPercent() const { return m_percent.get(); }
    QvSprite* getStar() const { return m_star.get(); }
    QvSprite* getContainer() const { return m_container.get(); }

private:
    engine::RefPtr<QvSprite> m_container;
    engine::RefPtr<engine::LabelBMFont> m_name;
    engine::RefPtr<engine::LabelBMFont> m_description;
    engine::RefPtr<engine::LabelBMFont> m_percent;
    engine::RefPtr<QvSprite> m_star;
};
