#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/data/Value.h"

namespace engine {

class SpriteFrame;
struct SpriteSheetDescription;
class Texture2D;

// Sprite frames by name, loaded from sprite-sheet property lists (see SpriteSheetReader for the
// formats). Sheet coordinates are texture pixels; frames are kept in points, so they divide by
// the director's content scale factor. A name given by two sheets keeps the later one.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Adds every frame of a sheet. The texture is metadata.textureFileName, else the sheet's name
    // with ".png" for its extension, in both cases beside the sheet. A sheet already loaded is
    // not read again. False, with a log line, when the sheet or its texture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the texture named by the caller (a resource name, not relative to the sheet)
    // or given outright.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // The frames of a sheet already read; `source` names it in log lines. Not recorded as a
    // loaded file.
    bool addSpriteFramesWithDictionary(const ValueMap& sheet, Texture2D* texture,
                                       const std::string& source);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // The frame, or null with a log line when there is none of that name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return m_frames.contains(name); }
    size_t spriteFrameCount() const { return m_frames.size(); }

    void removeSpriteFrameByName(const std::string& name);
    // The frames a sheet added, unless another sheet or call has since replaced them under the
    // same name; the sheet may then be loaded anew.
    void removeSpriteFramesFromFile(const std::string& plist);
    // Frames nothing but the cache holds any more.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;
    // A frame in the cache, with the serial number of the call that put it there, so a sheet
    // can tell its own frames from ones that replaced them.
    struct Entry {
        RefPtr<SpriteFrame> frame;
        uint64_t serial = 0;
    };
    using TextureChooser = std::function<Texture2D*(const SpriteSheetDescription&)>;

    bool loadSheet(const std::string& plist, const TextureChooser& textureFor);
    // The names added, each with its serial number.
    std::vector<std::pair<std::string, uint64_t>> addFrames(
        const SpriteSheetDescription& description, Texture2D* texture);

    std::unordered_map<std::string, Entry> m_frames;
    std::unordered_map<std::string, std::vector<std::pair<std::string, uint64_t>>> m_sheets;
    uint64_t m_nextSerial = 1;
};

}  // namespace engine
