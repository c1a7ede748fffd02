#pragma once

namespace engine {

// Numbered as the game's data writes them.
enum class TextHAlignment { Left = 0, Center = 1, Right = 2 };
enum class TextVAlignment { Top = 0, Center = 1, Bottom = 2 };

// Where something `content` wide starts inside a box `box` wide.
inline float alignedOffset(TextHAlignment align, float box, float content) {
    switch (align) {
        case TextHAlignment::Left:
            return 0;
        case TextHAlignment::Center:
            return (box - content) / 2;
        case TextHAlignment::Right:
            return box - content;
    }
    return 0;
}

// Distance from the top of a box `box` high to the top of something `content` high.
inline float alignedOffset(TextVAlignment align, float box, float content) {
    switch (align) {
        case TextVAlignment::Top:
            return 0;
        case TextVAlignment::Center:
            return (box - content) / 2;
        case TextVAlignment::Bottom:
            return box - content;
    }
    return 0;
}

}  // namespace engine
