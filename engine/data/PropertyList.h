#pragma once

#include <string>
#include <string_view>

#include "engine/data/Value.h"

namespace engine {

// Reads XML property lists: a <plist> holding one <dict> or <array>, built from dict, array,
// key, string, integer, real, true, false, date and data (base64) elements. Anything malformed
// (bad XML, a key without a value, an unknown element, another root, nesting deeper than
// kMaxDepth) is logged in one line and gives the empty result. Entities are never expanded and
// nothing is fetched from the network.
class PropertyList {
public:
    static constexpr int kMaxDepth = 256;

    // The root dict (a ValueMap) or array (a ValueVector); a null Value when malformed.
    // `source` names the input in log lines.
    static Value parse(std::string_view xml, const std::string& source = "property list");

    // The root when it is of the asked kind, otherwise empty (logged).
    static ValueMap dictionaryFromString(std::string_view xml,
                                         const std::string& source = "property list");
    static ValueVector arrayFromString(std::string_view xml,
                                       const std::string& source = "property list");
    // The same for a resource file, read through FileUtils.
    static ValueMap dictionaryFromFile(const std::string& name);
    static ValueVector arrayFromFile(const std::string& name);
};

}  // namespace engine
