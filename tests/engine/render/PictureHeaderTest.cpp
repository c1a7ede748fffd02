#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/PictureHeader.h"
#include "helpers/PictureFiles.h"

using engine::PictureHeader;

namespace {

// A picture's bytes as SDL_image writes it: the PNG and JPEG of a real encoder.
std::string encoded(int width, int height, bool jpeg) {
    SDL_Surface* surface = makePicture(width, height, [](int, int) {
        return engine::Color4B{200, 40, 40, 255};
    });
    std::string bytes(1 << 16, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const int failed = jpeg ? IMG_SaveJPG_RW(surface, out, 0, 90) : IMG_SavePNG_RW(surface, out, 0);
    bytes.resize(failed ? 0 : static_cast<size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

void putBigEndian(std::string& bytes, size_t at, uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i, value >>= 8) bytes[at + i] = static_cast<char>(value);
}

// Where a JPEG's frame header keeps its height (the width follows).
size_t jpegSizeAt(const std::string& bytes) {
    for (size_t at = 2; at + 1 < bytes.size(); ++at)
        if (static_cast<uint8_t>(bytes[at]) == 0xFF && static_cast<uint8_t>(bytes[at + 1]) == 0xC0)
            return at + 5;
    return 0;
}

}  // namespace

TEST(PictureHeaderTest, OnlyPngAndJpegOfASizeWeDrawAreDecoded) {
    const std::string png = encoded(6, 3, false);
    const std::string jpeg = encoded(5, 4, true);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(jpeg.empty());
    auto pngSized = [&](uint32_t w, uint32_t h) {
        std::string bytes = png;
        putBigEndian(bytes, 16, w, 4);
        putBigEndian(bytes, 20, h, 4);
        return bytes;
    };
    auto jpegSized = [&](uint32_t w, uint32_t h) {
        std::string bytes = jpeg;
        const size_t at = jpegSizeAt(bytes);
        putBigEndian(bytes, at, h, 2);
        putBigEndian(bytes, at + 2, w, 2);
        return bytes;
    };
    struct Row {
        const char* label;
        std::string bytes;
        std::optional<PictureHeader::Format> format;
        uint32_t width, height;
        const char* problem;
    };
    const Row rows[] = {
        {"PNG", png, PictureHeader::Format::Png, 6, 3, ""},
        {"JPEG", jpeg, PictureHeader::Format::Jpeg, 5, 4, ""},
        {"PNG at the bound", pngSized(8192, 8192), PictureHeader::Format::Png, 8192, 8192, ""},
        {"PNG of 20000x20000", pngSized(20000, 20000), {}, 0, 0, "claims 20000x20000 pixels"},
        {"PNG one past the bound", pngSized(1, 8193), {}, 0, 0, "claims 1x8193"},
        {"PNG of no width", pngSized(0, 5), {}, 0, 0, "claims 0x5"},
        {"PNG of 4 billion", pngSized(0xFFFFFFFF, 1), {}, 0, 0, "claims 4294967295x1"},
        {"JPEG of 9000 wide", jpegSized(9000, 4), {}, 0, 0, "claims 9000x4"},
        {"PNG cut in its header", png.substr(0, 20), {}, 0, 0, "PNG header is cut short"},
        {"PNG signature alone", png.substr(0, 8), {}, 0, 0, "PNG header is cut short"},
        {"JPEG cut before its frame",
         jpeg.substr(0, jpegSizeAt(jpeg) - 3),
         {},
         0,
         0,
         "no readable frame header"},
        {"BMP", "BM\x36\0\0\0\0\0\0\0\x36\0\0\0", {}, 0, 0, "neither a PNG nor a JPEG"},
        {"GIF", "GIF89a\x01\0\x01\0", {}, 0, 0, "neither a PNG nor a JPEG"},
        {"text", "not a picture", {}, 0, 0, "neither a PNG nor a JPEG"},
        {"nothing", "", {}, 0, 0, "neither a PNG nor a JPEG"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        std::string problem;
        const std::optional<PictureHeader> header = PictureHeader::read(row.bytes, problem);
        ASSERT_EQ(header.has_value(), row.format.has_value()) << problem;
        if (header) {
            EXPECT_EQ(header->format, *row.format);
            EXPECT_EQ(header->width, row.width);
            EXPECT_EQ(header->height, row.height);
        } else {
            EXPECT_NE(problem.find(row.problem), std::string::npos) << problem;
        }
    }
}
