// Picture files come from the resource folder, which a player's disk may damage: their header
// is read by us before any decoder sees them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/render/PictureHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::asText(data, size);
    std::string problem;
    const std::optional<engine::PictureHeader> header = engine::PictureHeader::read(bytes, problem);
    fuzz::check(header.has_value() == problem.empty(), "a refusal says why, and only a refusal");
    if (!header) return 0;
    using engine::PictureHeader;
    fuzz::check(header->width >= 1 && header->width <= PictureHeader::kMaxSide &&
                    header->height >= 1 && header->height <= PictureHeader::kMaxSide,
                "an accepted size is within the bound");
    const bool png = bytes.substr(0, 4) == "\x89PNG";
    fuzz::check(png == (header->format == PictureHeader::Format::Png),
                "the format is the one the signature names");
    return 0;
}
