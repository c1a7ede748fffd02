#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace art {

// Fills the {{name}} placeholders of an SVG source, so one drawing can serve several pictures
// (a button body in several colours, one figure in three looks). A placeholder may also do one
// sum on a numeric value, {{width-8}} or {{height*0.5}}, so shapes can follow the picture size.
class SvgTemplate {
public:
    // The text with every placeholder replaced by its value. Nothing (and a log line naming
    // `source`) when a placeholder has no value or is not closed. Values are inserted as they
    // are, without filling placeholders inside them.
    static std::optional<std::string> fill(std::string_view text,
                                           const std::map<std::string, std::string>& values,
                                           const std::string& source);
};

}  // namespace art
