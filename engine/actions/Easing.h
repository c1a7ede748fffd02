#pragma once

namespace engine::easing {

// Curves from progress 0..1 to eased progress. Each returns exactly 0 at 0 and exactly 1 at 1,
// so an eased action still lands on its end value.

// t to the power rate: starts slowly for a rate above 1.
float powerIn(float t, float rate);
// Slow at both ends, half a cosine wave.
float sineInOut(float t);
// Falls onto the end like a dropped ball and bounces three more times, each bounce a quarter
// the height of the one before.
float bounceOut(float t);
// bounceOut played backwards in time: bounces at the start, then rises to the end.
float bounceIn(float t);
// bounceIn over the first half, bounceOut over the second.
float bounceInOut(float t);

}  // namespace engine::easing
