/*
 * Turns sprite sheets into named frames and keeps two tables in step: the frames by name and, for
 * each loaded sheet file, the names it added with their serial number. A load runs from file text
 * through the parsed list and its description to a texture, and touches the tables only once all
 * of these exist, so a failed load changes nothing and can be tried again. Removing a sheet walks
 * its list and compares serials with the frame table to find what is still its own.
 */
#include "engine/render/SpriteFrameCache.h"

#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/data/PropertyList.h"
#include "engine/data/QuotedText.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteSheetReader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// "sheets/hero.plist" -> "sheets/"
std::string folderOf(const std::string& path) {
    // A path without a slash gives an empty folder, so the texture name is then used just as the
    // sheet wrote it.
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// "sheets/hero.plist" -> "sheets/hero.png"
std::string defaultTextureOf(const std::string& plist) {
    size_t dot = plist.rfind('.');
    size_t slash = plist.rfind('/');
    // A dot counts only after the last slash. "sheets.v2/hero" has its dot in the folder name, so
    // it becomes "sheets.v2/hero.png" rather than "sheets.png".
    bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? plist.substr(0, dot) : plist) + ".png";
}

// The texture a sheet names lives beside it. An absolute name is passed on untouched so that
// FileUtils refuses it, rather than it turning silently into a name inside the sheet's folder.
std::string textureBeside(const std::string& plist, const std::string& textureFileName) {
    if (textureFileName.empty()) return defaultTextureOf(plist);
    if (textureFileName.front() == '/') return textureFileName;
    return folderOf(plist) + textureFileName;
}

RefPtr<SpriteFrame> frameFor(const SpriteSheetFrame& f, Texture2D* texture) {
    // At a factor of 2, a picture of 64x32 pixels becomes a frame of 32x16 points. Offset and
    // original size must be divided too, or they would no longer match the rectangle.
    const float scale = Director::getInstance()->getContentScaleFactor();
    return SpriteFrame::createWithTexture(texture, Rect(f.rect.origin / scale, f.rect.size / scale),
                                          f.rotated, f.offset / scale, f.originalSize / scale);
}

bool haveTexture(Texture2D* texture, const std::string& source) {
    if (texture) return true;
    ENGINE_LOG_ERROR("SpriteFrameCache: %s: no texture, so no frames added", source.c_str());
    return false;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return &instance;
}

std::vector<std::pair<std::string, uint64_t>> SpriteFrameCache::addFrames(
    const SpriteSheetDescription& description, Texture2D* texture) {
    std::vector<std::pair<std::string, uint64_t>> added;
    // One number covers the whole call, so every name and alias of the sheet carries the same
    // serial.
    const uint64_t serial = m_nextSerial++;
    for (const SpriteSheetFrame& f : description.frames) {
        RefPtr<SpriteFrame> frame = frameFor(f, texture);
        // Assignment replaces an entry of the same name, which is how the later sheet wins. The
        // aliases below share this frame object instead of getting copies, and
        // removeUnusedSpriteFrames counts on that.
        m_frames[f.name] = Entry{frame, serial};
        added.emplace_back(f.name, serial);
        for (const std::string& alias : f.aliases) {
            m_frames[alias] = Entry{frame, serial};
            added.emplace_back(alias, serial);
        }
    }
    return added;
}

bool SpriteFrameCache::loadSheet(const std::string& plist, const TextureChooser& textureFor) {
    // The path alone is the key: for a loaded sheet the chooser is not called, and a different
    // texture passed the second time has no effect.
    if (m_sheets.contains(plist)) return true;
    // Missing, refused and malformed files have been logged by the time they come back null.
    std::optional<std::string> xml = FileUtils::getInstance()->readFile(plist);
    if (!xml) return false;
    Value root = PropertyList::parse(*xml, plist);
    if (root.isNull()) return false;
    if (!root.isMap()) {
        ENGINE_LOG_ERROR("SpriteFrameCache: %s holds an array, not a sprite sheet", plist.c_str());
        return false;
    }
    const ValueMap& sheet = root.asMap();
    std::optional<SpriteSheetDescription> description = SpriteSheetReader::read(sheet, plist);
    if (!description) return false;
    // The texture is chosen after the sheet has been read because one of the choosers needs the
    // texture name from the description.
    Texture2D* texture = textureFor(*description);
    if (!haveTexture(texture, plist)) return false;
    // Recorded last, so only a complete load counts as loaded. A sheet whose frames were all
    // skipped is still recorded, with an empty list.
    m_sheets[plist] = addFrames(*description, texture);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    // Capturing by reference is fine here, since loadSheet calls the chooser before it returns and
    // does not keep it.
    return loadSheet(plist, [&](const SpriteSheetDescription& description) {
        return TextureCache::getInstance()->addImage(
            textureBeside(plist, description.textureFileName));
    });
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
    return loadSheet(plist, [&](const SpriteSheetDescription&) {
        return TextureCache::getInstance()->addImage(textureFile);
    });
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    return loadSheet(plist, [&](const SpriteSheetDescription&) { return texture; });
}

bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& sheet, Texture2D* texture,
                                                     const std::string& source) {
    // There is no check for an earlier load, so each successful call builds new frames under a new
    // serial and replaces those of the same names.
    std::optional<SpriteSheetDescription> description = SpriteSheetReader::read(sheet, source);
    if (!description || !haveTexture(texture, source)) return false;
    addFrames(*description, texture);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) {
        ENGINE_LOG_WARN("SpriteFrameCache: null frame for %s ignored", quotedForLog(name).c_str());
        return;
    }
    // The fresh serial protects this frame from the sheet it overrides. If a sheet added "hero"
    // with serial 1 and this call stores it with 2, removing the sheet finds 2 where it expects 1
    // and leaves the frame.
    m_frames[name] = Entry{frame, m_nextSerial++};
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    // The pointer is borrowed from the cache's own reference; a caller that keeps it beyond a
    // removal needs a reference of its own.
    if (it != m_frames.end()) return it->second.frame.get();
    ENGINE_LOG_WARN("SpriteFrameCache: no frame named %s", quotedForLog(name).c_str());
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    m_frames.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = m_sheets.find(plist);
    if (sheet == m_sheets.end()) return;
    for (const auto& [name, serial] : sheet->second) {
        auto it = m_frames.find(name);
        // A name may be gone already, removed singly or listed twice because an alias repeated it,
        // so a failed lookup is normal.
        if (it != m_frames.end() && it->second.serial == serial) m_frames.erase(it);
    }
    // This has to follow the loop, which walks the list stored in this very entry.
    m_sheets.erase(sheet);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // Aliases share one frame, so a frame is unused when the cache's own entries are all that
    // hold it. All are judged before any goes, as each removal lowers the count.
    std::map<const SpriteFrame*, uint32_t> entriesPerFrame;
    for (const auto& [name, entry] : m_frames) ++entriesPerFrame[entry.frame.get()];
    std::set<const SpriteFrame*> unused;
    for (const auto& [frame, entries] : entriesPerFrame) {
        // A frame with one name and two aliases has three entries. A count of 3 means the cache
        // alone holds it; 4 means there is a holder elsewhere, and all three names stay.
        if (frame->referenceCount() == entries) unused.insert(frame);
    }
    std::erase_if(m_frames,
                  [&](const auto& item) { return unused.contains(item.second.frame.get()); });
}

void SpriteFrameCache::removeSpriteFrames() {
    // Both tables go together so that sheets can be loaded again. The serial counter runs on, so
    // old numbers are not reused.
    m_frames.clear();
    m_sheets.clear();
}

}  // namespace engine
