// Draws a bitmap font (BMFont text file and one page picture) from a TrueType face, for the
// labels that show text with per-character sprites.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "bmfont/BMFontWriter.h"
#include "bmfont/CharacterSet.h"
#include "bmfont/GlyphRenderer.h"
#include "bmfont/PagePacker.h"
#include "bmfont/PagePainter.h"
#include "bmfont/ToolOptions.h"

namespace fs = std::filesystem;
using namespace bmfont;

namespace {

// Clear pixels between glyphs on the page.
constexpr int kPadding = 2;

// Every pair of the character set that the face kerns.
std::vector<Kerning> kerningsOf(const GlyphRenderer& renderer, const std::vector<char32_t>& set) {
    std::vector<Kerning> kernings;
    for (char32_t first : set)
        for (char32_t second : set)
            if (int amount = renderer.kerning(first, second))
                kernings.push_back({first, second, amount});
    return kernings;
}

FontDescription describe(const ToolOptions& options, const std::string& pageFile) {
    const GlyphRenderer renderer(options.fontFile, options.pixelSize);
    const std::vector<char32_t> set = latin1Printable();
    FontDescription font;
    font.face = options.face;
    font.size = options.pixelSize;
    font.lineHeight = renderer.lineHeight();
    font.base = renderer.base();
    font.padding = kPadding;
    font.pageFile = pageFile;
    for (char32_t c : set) font.glyphs.push_back(renderer.render(c));
    font.page = PagePacker(kPadding).pack(font.glyphs);
    font.kernings = kerningsOf(renderer, set);
    return font;
}

// Written under a temporary name and renamed, so a failed run never leaves half a file that
// the build would take as up to date.
void writeText(const fs::path& path, const std::string& text) {
    const fs::path partial = path.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw std::runtime_error(partial.string() + ": cannot write");
    }
    fs::rename(partial, path);
}

void writePage(const fs::path& path, const FontDescription& font) {
    SurfacePtr page = PagePainter::paint(font.glyphs, font.page);
    if (!page) throw std::runtime_error(std::string("cannot make the page: ") + SDL_GetError());
    const fs::path partial = path.string() + ".partial";
    if (IMG_SavePNG(page.get(), partial.c_str()) != 0)
        throw std::runtime_error(partial.string() + ": cannot write: " + IMG_GetError());
    fs::rename(partial, path);
}

void makeBitmapFont(const ToolOptions& options) {
    const fs::path out(options.outFile);
    const std::string pageFile = out.stem().string() + "_0.png";
    const FontDescription font = describe(options, pageFile);
    writePage(out.parent_path() / pageFile, font);
    writeText(out, BMFontWriter::write(font));
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = ToolOptions::parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "pelorin_bmfont: %s\n%s\n", error.c_str(), ToolOptions::usage());
        return 2;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "pelorin_bmfont: SDL_ttf cannot start: %s\n", TTF_GetError());
        return 1;
    }
    int status = 0;
    try {
        makeBitmapFont(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pelorin_bmfont: %s\n", e.what());
        status = 1;
    }
    TTF_Quit();
    SDL_Quit();
    return status;
}
