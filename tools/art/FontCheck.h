#pragma once

#include <string>

namespace art {

// SVG text is set with whatever font fontconfig finds, and a missing font quietly becomes
// another one. Checking the families a manifest names first turns that into a clear fault.
class FontCheck {
public:
    // True when fontconfig resolves `family` to a font of that family; false and a log line
    // otherwise.
    static bool isInstalled(const std::string& family);
};

}  // namespace art
