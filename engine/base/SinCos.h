#pragma once

namespace engine {

struct SinCos {
    float sin = 0;
    float cos = 1;
};

// Sine and cosine of an angle in degrees, both at once, to about 1e-7 for angles up to a few
// thousand degrees: a few multiplications instead of two library calls, for the transforms
// every turned node and particle needs each frame. Quarter turns come out exact (0 and +-1),
// so a node turned by 90 degrees has a transform without rounding dust.
inline SinCos sinCosDegrees(float degrees) {
    // Fold into [-45, 45] degrees by whole quarter turns (rounded to nearest by the float
    // adder: adding and taking away 1.5 * 2^23 leaves no fraction below 2^22), then sum the
    // series there, with terms fitted to that span rather than Taylor's, which needs one more.
    constexpr float kRounder = 12582912.0f;
    const float quarters = (degrees * (1.0f / 90) + kRounder) - kRounder;
    const int quarter = static_cast<int>(quarters);
    const float x = (degrees - quarters * 90) * 0.0174532925f;
    const float x2 = x * x;
    const float s = x * (1 + x2 * (-0.166666552f + x2 * (0.008332178f + x2 * -0.00019517295f)));
    const float c = 1 + x2 * (-0.499998957f + x2 * (0.041656293f + x2 * -0.00135978195f));
    // Then the whole quarter turns back on: sin(x + q 90) = s cos(q 90) + c sin(q 90), and so on,
    // where the quarter's own sine and cosine are 0 and +-1, so the products are exact. Done
    // without branches, since turned nodes lie every which way and a four-way branch on that
    // would be guessed wrong most of the time.
    static constexpr float kQuarterCos[4] = {1, 0, -1, 0};
    static constexpr float kQuarterSin[4] = {0, 1, 0, -1};
    const float qc = kQuarterCos[quarter & 3], qs = kQuarterSin[quarter & 3];
    return {s * qc + c * qs, c * qc - s * qs};
}

}  // namespace engine
