#pragma once

#include <string>
#include <string_view>

namespace art {

// Text escaped for XML element content and attribute values.
std::string escapeXml(std::string_view text);

}  // namespace art
