#pragma once

#include <optional>
#include <string_view>

#include "engine/data/Value.h"

namespace engine {

// Standard base64 (RFC 4648 alphabet, '=' padding). Whitespace anywhere is skipped, as property
// lists wrap long data over lines; anything else outside the alphabet, or bad padding, gives
// nothing.
std::optional<ByteVector> base64Decode(std::string_view text);

}  // namespace engine
