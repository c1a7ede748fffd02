/*
 * Maps one parsed step to a new engine or Qv action. Move, Rotate, Scale, Skew, Opacity and Idle
 * take the duration; the other kinds are created without one. With d = 0.5, "move,10,20" becomes a
 * MoveTo of 0.5 to (10, 20), while "to_place,10,20" becomes a Place at that point.
 */
#include "Gameplay/Skeleton/SkelStep.h"

#include "Gameplay/QvActions/QvActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Show.h"

using engine::RefPtr;
using Kind = SkelFile::StepKind;

RefPtr<engine::FiniteTimeAction> makeSkelStep(const SkelFile::Step& s, float d, SkelFrame* image) {
    // Made for every kind, and (0, 0) for those that read no numbers.
    const engine::Vec2 point{s.x, s.y};
    switch (s.kind) {
        case Kind::Move:
            return engine::MoveTo::create(d, point);
        case Kind::Rotate:
            return engine::RotateTo::create(d, s.x);
        case Kind::Scale:
            return engine::ScaleTo::create(d, s.x, s.y);
        case Kind::Skew:
            return QvSkew::create(d, point);
        case Kind::Opacity:
            return engine::FadeTo::create(d, s.bytes[0]);
        case Kind::Idle:
            return engine::DelayTime::create(d);
        case Kind::Show:
            return engine::Show::create();
        case Kind::Hide:
            return engine::Hide::create();
        case Kind::ToPlace:
            return engine::Place::create(point);
        case Kind::ToRotation:
            return QvToRotation::create(s.x);
        case Kind::ToScale:
            return QvToScale::create(point);
        case Kind::ToSkew:
            return QvToSkew::create(point);
        case Kind::ToOpacity:
            return QvToOpacity::create(s.bytes[0]);
        case Kind::ToTint:
            return QvToTint::create(s.bytes[0], s.bytes[1], s.bytes[2], s.bytes[3]);
        case Kind::ToImage:
            // The step holds only an index, so the caller looks up the frame and passes it in.
            return ToImage::create(image);
    }
    // Reached only by a value outside the enumeration, as each StepKind has its case.
    return nullptr;
}
