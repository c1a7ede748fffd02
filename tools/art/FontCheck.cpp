/*
 * Asks fontconfig for its best match to a family and accepts it only if one of the match's family
 * names equals the request, ignoring case.
 */
#include "FontCheck.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <memory>

#include "engine/base/Log.h"

namespace art {

namespace {

struct PatternRelease {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};

}  // namespace

bool FontCheck::isInstalled(const std::string& family) {
    std::unique_ptr<FcPattern, PatternRelease> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString,
                       reinterpret_cast<const FcChar8*>(family.c_str()), nullptr));
    if (!pattern || !FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern)) {
        ENGINE_LOG_ERROR("font \"%s\": fontconfig cannot look it up", family.c_str());
        return false;
    }
    // FcFontMatch expects both substitutions to have been applied to the pattern first.
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, PatternRelease> match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* found = nullptr;
    // The match may be a substitute font, so its names decide. A font can list several families,
    // hence the index; a null match skips the loop and ends in the error.
    for (int i = 0; match && FcPatternGetString(match.get(), FC_FAMILY, i, &found) == FcResultMatch;
         ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(found), family.c_str()) == 0) return true;
    }
    ENGINE_LOG_ERROR("font \"%s\" is not installed (bash scripts/install-deps.sh game installs it)",
                     family.c_str());
    return false;
}

}  // namespace art
