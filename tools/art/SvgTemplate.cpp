#include "SvgTemplate.h"

#include "engine/base/Log.h"

namespace art {

std::optional<std::string> SvgTemplate::fill(std::string_view text,
                                             const std::map<std::string, std::string>& values,
                                             const std::string& source) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    bool ok = true;
    while (at < text.size()) {
        size_t open = text.find("{{", at);
        if (open == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, open - at));
        size_t close = text.find("}}", open + 2);
        if (close == std::string_view::npos) {
            ENGINE_LOG_ERROR("%s: placeholder opened with {{ is never closed", source.c_str());
            return std::nullopt;
        }
        std::string key(text.substr(open + 2, close - open - 2));
        auto found = values.find(key);
        if (found == values.end()) {
            ENGINE_LOG_ERROR("%s: no value for {{%s}}", source.c_str(), key.c_str());
            ok = false;
        } else {
            out.append(found->second);
        }
        at = close + 2;
    }
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace art
