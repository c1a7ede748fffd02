#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ScriptData.h"

// The dialogue lines of the thought bubbles, read once at start-up, and the rules that hand
// them out.
class ScriptManager {
public:
    // Picks tried before giving up on data that offers no acceptable new line.
    static constexpr int kMaxPickAttempts = 1000;

    static void initScripts();
    // Fill from text (what initScripts does with the file).
    static void loadScripts(const std::string& text, const std::string& name = "scripts.xml");

    // The next thrower line for the gender and weapon, never the one at `last` twice in a row,
    // and the ex's answer. Both come back empty when the data offers no acceptable line.
    static void getNextScripts(int gender, int16_t& last, int weapon, std::string& playerLine,
                               std::string& exLine);
    static void getMissScript(int weapon, int gender, std::string& playerLine, std::string& exLine);

    static const std::vector<ScriptData>& playerScripts();
    static const std::vector<ScriptData>& exScripts();
    static void clear();

private:
    struct Lists {
        std::vector<ScriptData> playerScripts;
        std::vector<int> genericScripts;
        std::map<int, std::vector<int>> weaponScripts;
        std::vector<ScriptData> exScripts;
        std::map<int, std::vector<ScriptData>> missScripts;
    };
    static Lists& lists();
    static void file(const ScriptData& entry);
    static std::string randomExLine();
};
