#include "Gameplay/Skeleton/SkelStep.h"

#include <vector>

#include "Gameplay/QvActions/QvActions.h"
#include "Gameplay/Skeleton/SkelText.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Show.h"

using engine::RefPtr;
using Step = RefPtr<engine::FiniteTimeAction>;

namespace {

// The step line's fields after the keyword.
class StepFields {
public:
    explicit StepFields(std::string_view line) : m_fields(commaSeparatedString(line)) {}

    std::string_view keyword() const { return text(0); }
    std::string_view text(size_t i) const { return i < m_fields.size() ? m_fields[i] : ""; }
    float number(size_t i) const { return readSkelNumber(text(i)); }
    uint8_t byte(size_t i) const { return readSkelByte(text(i)); }
    engine::Vec2 point(size_t i) const { return {number(i), number(i + 1)}; }

private:
    std::vector<std::string_view> m_fields;
};

struct StepKind {
    std::string_view keyword;
    Step (*make)(const StepFields& f, float duration, const SkelImageLookup& image);
};

// clang-format off
constexpr StepKind kStepKinds[] = {
    {"move", [](const StepFields& f, float d, const SkelImageLookup&) -> Step {
         return engine::MoveTo::create(d, f.point(1)); }},
    {"rotate", [](const StepFields& f, float d, const SkelImageLookup&) -> Step {
         return engine::RotateTo::create(d, f.number(1)); }},
    {"scale", [](const StepFields& f, float d, const SkelImageLookup&) -> Step {
         return engine::ScaleTo::create(d, f.number(1), f.number(2)); }},
    {"skew", [](const StepFields& f, float d, const SkelImageLookup&) -> Step {
         return QvSkew::create(d, f.point(1)); }},
    {"opacity", [](const StepFields& f, float d, const SkelImageLookup&) -> Step {
         return engine::FadeTo::create(d, f.byte(1)); }},
    {"idle", [](const StepFields&, float d, const SkelImageLookup&) -> Step {
         return engine::DelayTime::create(d); }},
    {"animate", [](const StepFields&, float, const SkelImageLookup&) -> Step {
         return nullptr; }},
    {"show", [](const StepFields&, float, const SkelImageLookup&) -> Step {
         return engine::Show::create(); }},
    {"hide", [](const StepFields&, float, const SkelImageLookup&) -> Step {
         return engine::Hide::create(); }},
    {"to_place", [](const StepFields& f, float, const SkelImageLookup&) -> Step {
         return engine::Place::create(f.point(1)); }},
    {"to_rotation", [](const StepFields& f, float, const SkelImageLookup&) -> Step {
         return QvToRotation::create(f.number(1)); }},
    {"to_scale", [](const StepFields& f, float, const SkelImageLookup&) -> Step {
         return QvToScale::create(f.point(1)); }},
    {"to_skew", [](const StepFields& f, float, const SkelImageLookup&) -> Step {
         return QvToSkew::create(f.point(1)); }},
    {"to_opacity", [](const StepFields& f, float, const SkelImageLookup&) -> Step {
         return QvToOpacity::create(f.byte(1)); }},
    {"to_tint", [](const StepFields& f, float, const SkelImageLookup&) -> Step {
         return QvToTint::create(f.byte(1), f.byte(2), f.byte(3), f.byte(4)); }},
    {"to_image", [](const StepFields& f, float, const SkelImageLookup& image) -> Step {
         return ToImage::create(image(f.text(1))); }},
};
// clang-format on

}  // namespace

Step makeSkelStep(std::string_view line, float duration, const SkelImageLookup& image) {
    const StepFields fields(line);
    for (const StepKind& kind : kStepKinds)
        if (kind.keyword == fields.keyword()) return kind.make(fields, duration, image);
    return nullptr;
}
