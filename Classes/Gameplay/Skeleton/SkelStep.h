#pragma once

#include "Gameplay/Skeleton/SkelFrame.h"
#include "Gameplay/Skeleton/SkelReader.h"
#include "engine/actions/Action.h"

// The action one step of a key frame asks for ("move,10,20", "to_tint,255,0,0,128", ...), with
// timed steps lasting `duration`. `image` is the image part a "to_image" step shows (null leaves
// the part's picture as it is).
engine::RefPtr<engine::FiniteTimeAction> makeSkelStep(const SkelFile::Step& step, float duration,
                                                      SkelFrame* image);
