#include "ArtSourceLoader.h"

#include <fstream>
#include <sstream>

#include "SvgTemplate.h"
#include "engine/base/Log.h"

namespace art {

std::optional<std::string> ArtSourceLoader::readAsset(const std::string& relative,
                                                      const std::string& user) const {
    if (relative.empty() || relative[0] == '/' || relative.find("..") != std::string::npos) {
        ENGINE_LOG_ERROR("%s: \"%s\" must be a relative path inside the assets", user.c_str(),
                         relative.c_str());
        return std::nullopt;
    }
    std::ifstream in(m_assetDir + "/" + relative, std::ios::binary);
    if (!in) {
        ENGINE_LOG_ERROR("%s: cannot read \"%s\"", user.c_str(), relative.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> ArtSourceLoader::load(const ArtSource& source, PixelSize size) const {
    auto text = readAsset(source.path, source.path);
    if (!text) return std::nullopt;

    std::map<std::string, std::string> plain = {{"width", std::to_string(size.width)},
                                                {"height", std::to_string(size.height)}};
    for (const auto& [key, value] : source.values)
        if (!value.starts_with("@")) plain[key] = value;

    std::map<std::string, std::string> all = plain;
    for (const auto& [key, value] : source.values) {
        if (!value.starts_with("@")) continue;
        std::string included = value.substr(1);
        auto part = readAsset(included, source.path);
        if (!part) return std::nullopt;
        auto filled = SvgTemplate::fill(*part, plain, included);
        if (!filled) return std::nullopt;
        all[key] = std::move(*filled);
    }
    return SvgTemplate::fill(*text, all, source.path);
}

}  // namespace art
