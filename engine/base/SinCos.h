#pragma once

namespace engine {

struct SinCos {
    float sin = 0;
    float cos = 1;
};

// Sine and cosine of an angle in degrees, both at once, to within 1e-6 for angles up to a few
// thousand degrees: a few multiplications instead of two library calls, for the transforms
// every turned node and particle needs each frame. Quarter turns come out exact (0 and +-1),
// so a node turned by 90 degrees has a transform without rounding dust.
inline SinCos sinCosDegrees(float degrees) {
    // Fold into [-45, 45] degrees by whole quarter turns, then sum the series there.
    const float quarters = degrees * (1.0f / 90);
    const int quarter = static_cast<int>(quarters + (quarters < 0 ? -0.5f : 0.5f));
    const float x = (degrees - static_cast<float>(quarter) * 90) * 0.0174532925f;
    const float x2 = x * x;
    const float s =
        x * (1 + x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040 + x2 * (1.0f / 362880)))));
    const float c = 1 + x2 * (-0.5f + x2 * (1.0f / 24 + x2 * (-1.0f / 720 + x2 * (1.0f / 40320))));
    switch (quarter & 3) {
        case 0:
            return {s, c};
        case 1:
            return {c, -s};
        case 2:
            return {-s, -c};
        default:
            return {-c, s};
    }
}

}  // namespace engine
