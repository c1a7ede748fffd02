/*
 * Builds the text of a skeleton file: a header, three look roots, then a track per part for each
 * animation. A track is made by sampling the rig at the key frames and at cuts between them, and
 * writing each stretch as instant changes followed by a move and a turn to the next sample.
 * Pictures and tints are written only when they differ from what the part last showed, so the
 * stretches must be produced in time order.
 */
#include "SkelFileWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace skel {

namespace {

// Two decimals, without trailing zeros: "12", "-3.5", "0.25".
std::string number(double v) {
    // Without this, -0.004 would print as "-0.00" and be trimmed to "-0".
    if (std::fabs(v) < 0.005) v = 0;
    char text[32];
    // The fixed two decimals guarantee a point, which stops the zero trimming: 100 becomes
    // "100.00", then "100." and "100".
    std::snprintf(text, sizeof text, "%.2f", v);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string tintStep(const Tint& t) {
    return "to_tint," + std::to_string(t.r) + "," + std::to_string(t.g) + "," +
           std::to_string(t.b) + ",255\n";
}

// The instant steps that bring the part from what it showed to what it shows now.
std::string changes(const PartPlacement& shown, const PartPlacement& now) {
    std::string out;
    if (now.image != shown.image) out += "to_image," + now.image + "\n";
    if (!(now.tint == shown.tint)) out += tintStep(now.tint);
    return out;
}

std::string track(const std::string& part, const ExRig& rig, const ExAnimation& animation) {
    auto placementAt = [&](double frame) {
        // Poses the whole rig and copies out one part; the part must be a name that place()
        // returns, since the search result is used unchecked.
        std::vector<PartPlacement> all = rig.place(poseAt(animation, frame));
        return *std::find_if(all.begin(), all.end(),
                             [&](const PartPlacement& p) { return p.part == part; });
    };
    const PartPlacement start = placementAt(0);
    std::string out = "<node>" + part + "," + start.image + "," + number(start.position.x) + "," +
                      number(start.position.y) + "," + number(start.rotation) + "," +
                      number(start.scaleX) + "," + number(start.scaleY) + ",0,0\n";
    PartPlacement shown = start;
    // Every track starts white: only a tint the first pose asks for needs a step.
    shown.tint = Tint();
    // The end frame of each stretch: keys at 0 and 8 give cuts 3, 6 and 8. A single key gives
    // none, leaving just the closing idle frame.
    std::vector<int> cuts;
    for (size_t k = 1; k < animation.keys.size(); ++k) {
        const int from = animation.keys[k - 1].frame, to = animation.keys[k].frame;
        for (int f = from + SkelFileWriter::kMaxStepFrames; f < to;
             f += SkelFileWriter::kMaxStepFrames)
            cuts.push_back(f);
        cuts.push_back(to);
    }
    int from = 0;
    for (int to : cuts) {
        const PartPlacement now = placementAt(from);
        const PartPlacement next = placementAt(to);
        // Picture and tint come from the stretch's start, while the move and turn aim at its end,
        // so a new face appears on its key's frame and not earlier.
        out += "<frame>:" + std::to_string(to - from) + "\n" + changes(shown, now);
        out += "move," + number(next.position.x) + "," + number(next.position.y) + "\n";
        out += "rotate," + number(next.rotation) + "\n";
        if (next.scaleX != now.scaleX || next.scaleY != now.scaleY)
            out += "scale," + number(next.scaleX) + "," + number(next.scaleY) + "\n";
        out += "</frame>\n";
        shown = now;
        shown.tint = now.tint;
        from = to;
    }
    // The last pose holds to the end, taking its pictures and tint first.
    const PartPlacement last = placementAt(from);
    // Fills the time after the last cut: with the last key at 40 and the end at 48 it lasts 8
    // frames. The end must not come before the last key, or the length would be negative.
    out += "<frame>:" + std::to_string(animation.end - from) + "\n" + changes(shown, last) +
           "idle\n</frame>\n</node>\n";
    return out;
}

}  // namespace

// A picture newly used by a pose has to be added here as well, because write() copies this list
// without looking at the poses.
const std::vector<std::string>& SkelFileWriter::imageNames() {
    static const std::vector<std::string> names = {
        "head",       "hair_back",   "face_normal", "face_blink", "face_ouch",
        "face_dizzy", "face_hearts", "face_cry",    "face_shock", "face_sick",
        "face_grit",  "face_sneeze", "torso",       "arm",        "arm_bent",
        "arm_face",   "thigh",       "leg",         "shoe"};
    return names;
}

std::string SkelFileWriter::write(const std::string& name, const ExRig& rig,
                                  const std::vector<ExAnimation>& animations) {
    const std::string gender = rig.gender() == ExGender::Boy ? "guy" : "girl";
    std::string out =
        "<Name>\n" + name + "\n<fps>\n" + std::to_string(kFramesPerSecond) + "\n<images>\n";
    for (const std::string& image : imageNames()) out += image + "\n";
    out += "</images>\n";
    for (int look = 1; look <= 3; ++look) {
        out += "<snode>" + gender + std::to_string(look) + "_\n";
        for (const std::string& part : rig.declarationOrder(look)) out += "<sprite>" + part + "\n";
        out += "</snode>\n";
    }
    for (const ExAnimation& animation : animations) {
        out += "<Action>" + animation.name + "\n";
        // Parts that never move get a track too. Tracks name parts and images without the look
        // prefix, so one set is written for all three looks.
        for (const std::string& part : ExRig::partNames()) out += track(part, rig, animation);
        out += "</Action>\n";
    }
    return out;
}

}  // namespace skel
