/*
 * Sorts dialogue entries into lists by speaker and picks lines from them at random. The walk fills
 * one record element by element and passes it to file() at each exScript; thrower lines are stored
 * once, and the generic and per-weapon lists hold only their positions. getNextScripts draws from
 * both of those lists, getMissScript from the miss entries. Loading appends, so clear() is needed
 * before reading a replacement set.
 */
#include "ScriptManager.h"

#include <cstdlib>
#include <cstring>

#include "XMLReader.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"

namespace {

// Decimal text to integer the way the file's numbers are read: leading spaces skipped, no
// digits gives 0.
int readInteger(const std::string& text) {
    return std::atoi(text.c_str());
}

template <typename T>
const T& pickUniformly(const std::vector<T>& list) {
    // The list must not be empty, as a remainder by 0 is undefined; callers check first.
    return list[engine::random32() % list.size()];
}

bool isNamed(const xmlNode* node, const char* name) {
    return std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// Walks the document depth-first in document order, matching elements by name and carrying
// the one record from entry to entry.
template <typename Filer>
void walk(xmlNode* node, ScriptData& record, const Filer& fileEntry) {
    // The record is shared by reference through all levels, so a field an entry leaves out keeps
    // the value of the entry before it.
    for (; node != nullptr; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) continue;
        if (!isNamed(node, "scripts")) {
            std::string text = XMLReader::firstChildText(node);
            if (isNamed(node, "speaker"))
                record.speaker = readInteger(text);
            else if (isNamed(node, "gender"))
                record.gender = readInteger(text);
            else if (isNamed(node, "weapon"))
                record.weapon = text;
            else if (isNamed(node, "playerScript"))
                record.playerScript = text;
            else if (isNamed(node, "exScript")) {
                record.exScript = text;
                // exScript closes an entry, so it has to follow the entry's other elements;
                // anything after it counts towards the next one.
                fileEntry(record);
            }
        }
        walk(node->children, record, fileEntry);
    }
}

}  // namespace

ScriptManager::Lists& ScriptManager::lists() {
    static Lists all;
    return all;
}

const std::vector<ScriptData>& ScriptManager::playerScripts() {
    return lists().playerScripts;
}
const std::vector<ScriptData>& ScriptManager::exScripts() {
    return lists().exScripts;
}

void ScriptManager::clear() {
    lists() = Lists{};
}

void ScriptManager::initScripts() {
    XMLReader::openFile("scripts.xml", [](xmlNode* root) {
        ScriptData record;
        walk(root, record, &ScriptManager::file);
    });
}

void ScriptManager::loadScripts(const std::string& text, const std::string& name) {
    XMLReader::parseText(text, name, [](xmlNode* root) {
        ScriptData record;
        walk(root, record, &ScriptManager::file);
    });
}

void ScriptManager::file(const ScriptData& entry) {
    Lists& all = lists();
    if (entry.speaker == ScriptData::kSpeakerMiss) {
        all.missScripts[readInteger(entry.weapon)].push_back(entry);
        return;
    }
    if (entry.speaker == ScriptData::kSpeakerEx) {
        all.exScripts.push_back(entry);
        return;
    }
    const int position = static_cast<int>(all.playerScripts.size());
    all.playerScripts.push_back(entry);
    // A single space marks a line for every weapon; an empty text would instead reach the loop and
    // be filed under weapon 0.
    if (entry.weapon == " ") {
        all.genericScripts.push_back(position);
        return;
    }
    size_t start = 0;
    while (true) {
        // Traced for "2,5": the first pass files under 2 and moves start to 2; the second finds no
        // comma, and the huge count from npos - start makes substr take the rest, "5".
        size_t comma = entry.weapon.find(',', start);
        all.weaponScripts[readInteger(entry.weapon.substr(start, comma - start))].push_back(
            position);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

std::string ScriptManager::randomExLine() {
    if (lists().exScripts.empty()) return "";
    return pickUniformly(lists().exScripts).exScript;
}

void ScriptManager::getNextScripts(int gender, int16_t& last, int weapon, std::string& playerLine,
                                   std::string& exLine) {
    const Lists& all = lists();
    // Copied because the weapon's positions are appended; each listed position then has the same
    // odds.
    std::vector<int> candidates = all.genericScripts;
    if (auto forWeapon = all.weaponScripts.find(weapon); forWeapon != all.weaponScripts.end()) {
        candidates.insert(candidates.end(), forWeapon->second.begin(), forWeapon->second.end());
    }
    playerLine.clear();
    exLine.clear();
    if (candidates.empty()) {
        ENGINE_LOG_WARN("Scripts: no thrower lines for weapon %d", weapon);
        return;
    }
    // Uniform picks with rejection, as the rules ask, but bounded: data whose only acceptable
    // line is the last one must not hang the game.
    for (int attempt = 0; attempt < kMaxPickAttempts; ++attempt) {
        const int position = pickUniformly(candidates);
        const ScriptData& line = all.playerScripts[static_cast<size_t>(position)];
        // A rejected pick costs one attempt; when all of them fail, last is unchanged and both
        // strings stay empty.
        if (position == last) continue;
        if (line.gender != ScriptData::kAnyGender && line.gender != gender) continue;
        last = static_cast<int16_t>(position);
        playerLine = line.playerScript;
        // An answer of "0" stands for a random ex line, which is empty if there are none.
        exLine = line.exScript == "0" ? randomExLine() : line.exScript;
        return;
    }
    ENGINE_LOG_WARN("Scripts: no new thrower line for gender %d and weapon %d", gender, weapon);
}

void ScriptManager::getMissScript(int weapon, int gender, std::string& playerLine,
                                  std::string& exLine) {
    const Lists& all = lists();
    const std::vector<ScriptData>* list = nullptr;
    auto forWeapon = all.missScripts.find(weapon);
    // The weapon's own miss line is used only when it is the sole one and fits the gender; with
    // two entries, for example, the choice falls to the list filed under -1, drawn from without
    // regard to gender.
    if (forWeapon != all.missScripts.end() && forWeapon->second.size() == 1 &&
        forWeapon->second.front().gender == gender) {
        list = &forWeapon->second;
    } else if (auto generic = all.missScripts.find(-1); generic != all.missScripts.end()) {
        list = &generic->second;
    }
    playerLine.clear();
    exLine.clear();
    if (list == nullptr || list->empty()) {
        ENGINE_LOG_WARN("Scripts: no miss lines for weapon %d", weapon);
        return;
    }
    const ScriptData& entry = pickUniformly(*list);
    playerLine = entry.playerScript;
    exLine = entry.exScript;
}
