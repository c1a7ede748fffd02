#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a picture file says of itself before any of it is decoded: its kind, told by its
// signature, and its size. Only PNG and JPEG are pictures of ours, and none larger than
// kMaxSide either way, so a damaged or hostile file is turned away before the decoder allocates
// what its header claims.
struct PictureHeader {
    static constexpr uint32_t kMaxSide = 8192;

    enum class Format { Png, Jpeg };
    Format format;
    uint32_t width;
    uint32_t height;

    // The header of `bytes`, or none with `problem` saying why the file is not to be decoded.
    static std::optional<PictureHeader> read(std::string_view bytes, std::string& problem);
};

}  // namespace engine
