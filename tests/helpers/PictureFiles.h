#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Color.h"
#include "support/PictureFiles.h"

// Whether a drawn colour is the expected one within `tolerance` a channel (alpha aside), with
// both shown when it is not.
inline ::testing::AssertionResult nearColour(engine::Color4B actual, engine::Color4B expected,
                                             int tolerance = 2) {
    auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return ::testing::AssertionFailure()
               << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
               << ") expected (" << int(expected.r) << "," << int(expected.g) << ","
               << int(expected.b) << ")";
    return ::testing::AssertionSuccess();
}
