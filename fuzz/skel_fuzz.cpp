// The skeleton reader alone, on raw bytes: no director, renderer or resource folder. Whatever
// the bytes, it must end, and what it gives must hold together, since the skeleton node indexes
// straight into it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "Gameplay/Skeleton/SkelReader.h"

namespace {

// The names in `file` are views into `text` rather than copies, so `text` has to outlive it.
void checkStructure(const SkelFile& file, std::string_view text) {
    // An empty view passes wherever it points, since a default one holds a null pointer; others
    // must start and end inside the text.
    auto within = [&](std::string_view view) {
        return view.empty() || (view.data() >= text.data() &&
                                view.data() + view.size() <= text.data() + text.size());
    };
    // With 3 images, -1 to 2 pass; with none, only -1 does. The size is cast to signed because -1
    // would otherwise convert to a huge unsigned number and fail.
    auto image = [&](int32_t index) {
        return index >= -1 && index < static_cast<int32_t>(file.images.size());
    };
    for (std::string_view name : file.images)
        fuzz::check(within(name), "image names lie in the text");
    int depth = 0;
    for (const SkelFile::PartLine& part : file.parts) {
        fuzz::check(within(part.name), "part names lie in the text");
        if (part.kind == SkelFile::PartLine::Kind::GroupBegin) ++depth;
        if (part.kind == SkelFile::PartLine::Kind::GroupEnd) --depth;
        // Checked after each line, not just at the end: a group end ahead of its begin takes the
        // depth to -1 and fails here, even if later lines bring it back to 0.
        fuzz::check(depth >= 0 && depth <= SkelReader::kMaxGroupDepth, "groups nest within bounds");
    }
    fuzz::check(depth == 0, "every group is closed in the part list");
    for (const SkelFile::Animation& animation : file.animations) {
        // A range is a first index and a count: 4 + 3 fits 7 tracks, using 4 to 6. An empty range
        // may start at the very end.
        fuzz::check(animation.firstTrack + animation.trackCount <= file.tracks.size(),
                    "an animation's tracks exist");
        fuzz::check(animation.secondsPerFrame > 0, "frame times are positive");
    }
    for (const SkelFile::Track& track : file.tracks) {
        fuzz::check(image(track.startImage), "start images exist");
        fuzz::check(track.firstKeyFrame + track.keyFrameCount <= file.keyFrames.size(),
                    "a track's key frames exist");
    }
    for (const SkelFile::KeyFrame& frame : file.keyFrames)
        fuzz::check(frame.firstStep + frame.stepCount <= file.steps.size(), "steps exist");
    for (const SkelFile::Step& step : file.steps)
        fuzz::check(image(step.image), "step images exist");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const std::string_view text = fuzz::asText(data, size);
    for (std::string_view rootKey : {"", "guy1_"})
        checkStructure(SkelReader::read(text, rootKey, "fuzz.skel"), text);
    return 0;
}
