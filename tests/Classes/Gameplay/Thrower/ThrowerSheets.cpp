/*
 * Supplies the part names, the frame text and the lookup behind the thrower tests. Every sheet
 * gets the same frames at the same rectangles, and showing() later uses such a rectangle to
 * recognise a part in a node tree.
 */
#include "Classes/Gameplay/Thrower/ThrowerSheets.h"

#include "engine/scene/Sprite.h"

const std::vector<std::string>& ThrowerSheets::names() {
    static const std::vector<std::string> all = {
        "legs",
        "torso",
        "armLeftA",
        "armLeftB",
        "armLeftC",
        "armRight",
        "armRight_cupid",
        "arrowA",
        "arrowB",
        "arrowC",
        "arrowA_cupid",
        "arrowB_cupid",
        "arrowC_cupid",
        "armRightA_xbow",
        "armRightB_xbow",
        "armLeft_xbow",
        "armRight_xbow",
        "lowerTorso",
        "upperTorso",
        "xbowA",
        "xbowB",
        "xbowC",
        "xbow_armA",
        "xbow_armB",
        "xbow_armC",
        "bow",
        "bow_cupid",
        "forearm1",
        "arm",
        "flamethrower",
        "angryCat",
        "bomb",
        "fartBomb",
        "itchyPowderBomb",
        "lightningBolt",
        "mudPie",
        "rottenEgg",
        "tearGas",
        "uglyPotion",
    };
    return all;
}

std::string ThrowerSheets::frames() {
    std::string text;
    // Frames are 2 x 2 on a grid of 20 per row with a step of 3, so no two overlap. Index 21,
    // xbowC, lands at x = 1 x 3 = 3 and y = 1 x 3 = 3.
    for (size_t i = 0; i < names().size(); ++i) {
        const std::string x = std::to_string(i % 20 * 3), y = std::to_string(i / 20 * 3);
        text += "<" + names()[i] + ">" + x + "," + y + ",2,2,0,2,2,0,0</" + names()[i] + ">";
    }
    return text;
}

engine::Node* ThrowerSheets::showing(engine::Node* root, const std::string& sheet,
                                     const std::string& frame) {
    const engine::Rect wanted = rect(sheet, frame);
    // Searches depth first, each child before its own children and those before the next sibling,
    // and never tests the root itself. The first match wins.
    for (const auto& child : root->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        if (sprite && sprite->getTextureRect() == wanted) return sprite;
        if (engine::Node* found = showing(child.get(), sheet, frame)) return found;
    }
    return nullptr;
}
