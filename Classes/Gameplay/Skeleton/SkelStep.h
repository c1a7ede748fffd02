#pragma once

#include <functional>
#include <string_view>

#include "Gameplay/Skeleton/SkelFrame.h"
#include "engine/actions/Action.h"

// Finds an image part by its name in the file (without the root key); null when there is none.
using SkelImageLookup = std::function<SkelFrame*(std::string_view name)>;

// The action one step line of a key frame asks for ("move,10,20", "to_tint,255,0,0,128", ...),
// with timed steps lasting `duration`. Null for "animate", which adds no step, and for any
// keyword the game does not know. Missing fields read as empty text, so as 0.
engine::RefPtr<engine::FiniteTimeAction> makeSkelStep(std::string_view line, float duration,
                                                      const SkelImageLookup& image);
