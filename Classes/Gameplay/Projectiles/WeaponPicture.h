#pragma once

#include <string>

#include "Gameplay/Sprites/QvSprite.h"

// The pictures projectiles fly with: a weapon sheet's picture showing one of its frames.
class WeaponPicture {
public:
    // The picture file showing the catalogue's rectangle of `frame` in that sheet, in points;
    // the whole picture when the catalogue does not know the frame. Null when the file is
    // missing (logged).
    static engine::RefPtr<QvSprite> create(const std::string& sheet, const std::string& frame);
};
