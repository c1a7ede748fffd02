#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "App/GameKeys.h"
#include "engine/base/Geometry.h"

namespace host {

enum class ScriptOp {
    Wait,
    Tap,
    Down,
    Move,
    Up,
    Drag,
    Screenshot,
    Quit,
    AddCoins,        // host addCoins N FLAG
    SetVolume,       // host setVolume V
    ShowPrestitial,  // host showPrestitial
    Key,             // key NAME
};

// One line of an input script, already checked. Points are design points.
struct ScriptCommand {
    ScriptOp op = ScriptOp::Quit;
    int line = 0;
    int touchId = 0;      // down, move, up
    engine::Vec2 point;   // tap, down, move, up; where a drag starts
    engine::Vec2 target;  // where a drag ends
    double seconds = 0;   // wait, drag
    std::string name;     // screenshot name
    int32_t value = 0;    // coins for addCoins, the level for setVolume
    bool flag = false;    // addCoins: show the received-coins message
    GameKey key = kKeyConfirm;
};

struct Script {
    std::string fileName;  // as given on the command line, for messages
    std::vector<ScriptCommand> commands;
};

}  // namespace host
