#include "engine/text/BMFontCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

BMFont load(const std::string& fntFile) {
    BMFont font;
    if (!FileUtils::getInstance()->isFileExist(fntFile)) {
        ENGINE_LOG_ERROR("BMFont %s: no such font file; its labels stay empty", fntFile.c_str());
        return font;
    }
    // An unreadable file reads as empty text, which the reader reports as a broken font.
    font.data = BMFontReader::parse(FileUtils::getInstance()->getStringFromFile(fntFile), fntFile);
    // Page names are relative to the folder of the .fnt file.
    const std::string folder = fntFile.substr(0, fntFile.rfind('/') + 1);
    for (const std::string& page : font.data.pages)
        font.pages.emplace_back(TextureCache::getInstance()->addImage(folder + page));
    return font;
}

}  // namespace

BMFontCache* BMFontCache::getInstance() {
    // Never destroyed: its page textures must not outlive the texture bookkeeping at exit.
    static BMFontCache* instance = new BMFontCache();
    return instance;
}

void BMFontCache::purge() {
    m_fonts.clear();
}

const BMFont& BMFontCache::font(const std::string& fntFile) {
    auto it = m_fonts.find(fntFile);
    if (it == m_fonts.end()) it = m_fonts.emplace(fntFile, load(fntFile)).first;
    return it->second;
}

}  // namespace engine
