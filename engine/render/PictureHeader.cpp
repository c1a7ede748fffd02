#include "engine/render/PictureHeader.h"

namespace engine {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

uint32_t bigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// The first chunk of a PNG is its IHDR: length 13, then width and height.
std::optional<PictureHeader> readPng(std::string_view bytes, std::string& problem) {
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
        problem = "its PNG header is cut short or damaged";
        return std::nullopt;
    }
    return PictureHeader{PictureHeader::Format::Png, bigEndian(bytes, 16, 4),
                         bigEndian(bytes, 20, 4)};
}

// Start-of-frame markers: 0xC0 to 0xCF but for the Huffman (C4), arithmetic-coding (CC) and
// reserved (C8) ones.
bool isFrameMarker(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments after the start of image to the first frame header, which holds the size.
std::optional<PictureHeader> readJpeg(std::string_view bytes, std::string& problem) {
    size_t at = 2;
    while (at < bytes.size()) {
        if (static_cast<uint8_t>(bytes[at]) != 0xFF) break;
        while (at < bytes.size() && static_cast<uint8_t>(bytes[at]) == 0xFF) ++at;  // fill bytes
        if (at >= bytes.size()) break;
        const uint8_t marker = static_cast<uint8_t>(bytes[at++]);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;    // no length
        if (marker == 0xD9 || marker == 0xDA || at + 2 > bytes.size()) break;  // image data
        const uint32_t length = bigEndian(bytes, at, 2);
        if (length < 2) break;
        if (isFrameMarker(marker)) {
            if (length < 7 || at + 7 > bytes.size()) break;
            return PictureHeader{PictureHeader::Format::Jpeg, bigEndian(bytes, at + 5, 2),
                                 bigEndian(bytes, at + 3, 2)};
        }
        at += length;
    }
    problem = "its JPEG has no readable frame header";
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> PictureHeader::read(std::string_view bytes, std::string& problem) {
    std::optional<PictureHeader> header;
    if (bytes.substr(0, kPngSignature.size()) == kPngSignature)
        header = readPng(bytes, problem);
    else if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF")
        header = readJpeg(bytes, problem);
    else
        problem = "it is neither a PNG nor a JPEG";
    if (!header) return header;
    if (header->width == 0 || header->height == 0 || header->width > kMaxSide ||
        header->height > kMaxSide) {
        problem = "it claims " + std::to_string(header->width) + "x" +
                  std::to_string(header->height) + " pixels; a picture of ours is 1 to " +
                  std::to_string(kMaxSide) + " a side";
        return std::nullopt;
    }
    return header;
}

}  // namespace engine
