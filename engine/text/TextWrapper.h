#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// Width of a piece of text in whatever unit the caller lays out in.
using TextMeasure = std::function<float(std::string_view)>;

// Breaks a text into lines: at every '\n', and where maxWidth > 0 between words so that no line
// is wider than maxWidth. Words are never cut: a word wider than maxWidth gets a line of its
// own. Spaces at a wrap point are dropped; leading spaces of a paragraph are kept. The views
// point into `text`.
std::vector<std::string_view> wrapText(std::string_view text, float maxWidth,
                                       const TextMeasure& measure);

}  // namespace engine
