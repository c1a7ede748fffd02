#include "engine/render/PlainPngDecoder.h"

#include <SDL.h>
#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Wider or taller than any texture a renderer takes: left to SDL_image, which refuses it.
constexpr uint32_t kLargestSide = 16384;

uint32_t bigEndian(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

struct Header {
    uint32_t width = 0, height = 0;
    int channels = 0;  // 3 or 4
};

// The header, when it is one this decoder reads.
bool readHeader(const unsigned char* data, uint32_t length, Header& header) {
    if (length != 13) return false;
    header.width = bigEndian(data);
    header.height = bigEndian(data + 4);
    const unsigned char depth = data[8], colourType = data[9];
    const bool plain = data[10] == 0 && data[11] == 0 && data[12] == 0;  // deflate, no interlace
    header.channels = colourType == 2 ? 3 : colourType == 6 ? 4 : 0;
    return depth == 8 && plain && header.channels != 0 && header.width > 0 && header.height > 0 &&
           header.width <= kLargestSide && header.height <= kLargestSide;
}

// The compressed picture (the IDAT chunks joined), for a file of the kind read here whose
// chunks are all whole and sound.
bool collectPicture(std::string_view bytes, Header& header, std::string& compressed) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return false;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t at = 8;
    bool headerSeen = false;
    while (bytes.size() - at >= 12) {
        const uint32_t length = bigEndian(data + at);
        if (length > bytes.size() - at - 12) return false;
        const unsigned char* type = data + at + 4;
        const unsigned char* body = type + 4;
        if (libdeflate_crc32(0, type, length + 4) != bigEndian(body + length)) return false;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (headerSeen || !readHeader(body, length, header)) return false;
            headerSeen = true;
        } else if (!headerSeen) {
            return false;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            compressed.append(reinterpret_cast<const char*>(body), length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            return !compressed.empty();
        } else if (std::memcmp(type, "tRNS", 4) == 0 || std::memcmp(type, "PLTE", 4) == 0) {
            // A transparent colour or a suggested palette changes what SDL_image gives.
            return false;
        } else if ((type[0] & 0x20) == 0) {
            return false;  // a critical chunk not known here
        }
        at += size_t{length} + 12;
    }
    return false;
}

int paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up),
              toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// Adds the row above to a row, byte by byte, eight at a time: the bytes' low seven bits add
// without carrying into the next byte, and their top bits are put back by exclusive or.
void addAbove(const unsigned char* row, const unsigned char* above, unsigned char* out,
              size_t size) {
    constexpr uint64_t kLow = 0x7f7f7f7f7f7f7f7full, kHigh = ~kLow;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t a, b;
        std::memcpy(&a, row + i, 8);
        std::memcpy(&b, above + i, 8);
        const uint64_t sum = ((a & kLow) + (b & kLow)) ^ ((a ^ b) & kHigh);
        std::memcpy(out + i, &sum, 8);
    }
    for (; i < size; ++i) out[i] = static_cast<unsigned char>(row[i] + above[i]);
}

// Undoes one row's filter into `out`, against the row above as decoded (zeros for the first).
bool unfilter(unsigned char filter, const unsigned char* row, const unsigned char* above,
              unsigned char* out, size_t size, size_t pixelBytes) {
    switch (filter) {
        case 0:
            std::memcpy(out, row, size);
            return true;
        case 1:
            std::memcpy(out, row, pixelBytes);
            for (size_t i = pixelBytes; i < size; ++i)
                out[i] = static_cast<unsigned char>(row[i] + out[i - pixelBytes]);
            return true;
        case 2:
            addAbove(row, above, out, size);
            return true;
        case 3:
            for (size_t i = 0; i < size; ++i) {
                const int left = i >= pixelBytes ? out[i - pixelBytes] : 0;
                out[i] = static_cast<unsigned char>(row[i] + (left + above[i]) / 2);
            }
            return true;
        case 4:
            for (size_t i = 0; i < size; ++i) {
                const bool first = i < pixelBytes;
                out[i] = static_cast<unsigned char>(row[i] +
                                                    paeth(first ? 0 : out[i - pixelBytes], above[i],
                                                          first ? 0 : above[i - pixelBytes]));
            }
            return true;
        default:
            return false;
    }
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

SDL_Surface* decodePlainPng(std::string_view bytes) {
    Header header;
    std::string compressed;
    if (!collectPicture(bytes, header, compressed)) return nullptr;
    const size_t rowBytes = size_t{header.width} * static_cast<size_t>(header.channels);
    std::vector<unsigned char> filtered((rowBytes + 1) * header.height);
    const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> inflater(
        libdeflate_alloc_decompressor());
    // Exactly the picture's bytes, or it is not read here.
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(),
                                   filtered.data(), filtered.size(), nullptr) != LIBDEFLATE_SUCCESS)
        return nullptr;

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(header.width), static_cast<int>(header.height), header.channels * 8,
        header.channels == 3 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    const std::vector<unsigned char> zeros(rowBytes, 0);
    const unsigned char* above = zeros.data();
    for (uint32_t y = 0; y < header.height; ++y) {
        const unsigned char* source = filtered.data() + y * (rowBytes + 1);
        unsigned char* out = static_cast<unsigned char*>(surface->pixels) + y * surface->pitch;
        if (!unfilter(source[0], source + 1, above, out, rowBytes,
                      static_cast<size_t>(header.channels))) {
            SDL_FreeSurface(surface);
            return nullptr;
        }
        above = out;
    }
    return surface;
}

}  // namespace engine
