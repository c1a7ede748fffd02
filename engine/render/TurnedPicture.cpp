/*
 * Turns a rectangle of a surface by an angle on the CPU and returns the result as a new surface.
 * turnPicture converts the region to RGBA bytes, PaddedRegion copies them into premultiplied
 * floats, and then each output pixel is mapped back into the region, sampled there and written by
 * store. Going from output to source leaves no holes, since every output pixel gets exactly one
 * value.
 */
#include "engine/render/TurnedPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Premultiplied colour, 0 to 255 a channel.
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

// The region's pixels, premultiplied, with a transparent pixel all round so that sampling near
// the edges needs no test.
class PaddedRegion {
public:
    // Region pixel (x, y) lands at padded (x + 1, y + 1); the border keeps the zeros Premultiplied
    // starts with. The input rows must be packed at 4 * w bytes. Straight colour is scaled by its
    // own alpha: red 200 at alpha 51 becomes 40.
    PaddedRegion(const uint8_t* rgba, int w, int h, bool premultiplied)
        : m_w(w + 2), m_h(h + 2), m_pixels(static_cast<size_t>(m_w) * m_h) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = rgba + 4 * (static_cast<size_t>(y) * w + x);
                const float a = p[3];
                const float k = premultiplied ? 1.0f : a / 255.0f;
                m_pixels[static_cast<size_t>(y + 1) * m_w + x + 1] = {p[0] * k, p[1] * k, p[2] * k,
                                                                      a};
            }
        }
    }
    // Bilinear sample at (u, v) in region pixels, pixel centres at half steps.
    Premultiplied sample(double u, double v) const {
        // Into padded pixels whose centres are whole numbers.
        const double fx = u + 0.5, fy = v + 0.5;
        // Region pixel 0 has its centre at u = 0.5, so fx = 1, its padded index. It must be floor
        // rather than a plain cast: fx = -0.1 has to give -1 and be rejected below, where a cast
        // would give 0 and a negative weight.
        const double x0 = std::floor(fx), y0 = std::floor(fy);
        const int ix = static_cast<int>(x0), iy = static_cast<int>(y0);
        if (ix < 0 || iy < 0 || ix + 1 >= m_w || iy + 1 >= m_h) return {};
        const float tx = static_cast<float>(fx - x0), ty = static_cast<float>(fy - y0);
        const Premultiplied* row = &m_pixels[static_cast<size_t>(iy) * m_w + ix];
        const Premultiplied& p00 = row[0];
        const Premultiplied& p10 = row[1];
        const Premultiplied& p01 = row[m_w];
        const Premultiplied& p11 = row[m_w + 1];
        const float w00 = (1 - tx) * (1 - ty), w10 = tx * (1 - ty);
        const float w01 = (1 - tx) * ty, w11 = tx * ty;
        return {p00.r * w00 + p10.r * w10 + p01.r * w01 + p11.r * w11,
                p00.g * w00 + p10.g * w10 + p01.g * w01 + p11.g * w11,
                p00.b * w00 + p10.b * w10 + p01.b * w01 + p11.b * w11,
                p00.a * w00 + p10.a * w10 + p01.a * w01 + p11.a * w11};
    }

private:
    int m_w, m_h;
    std::vector<Premultiplied> m_pixels;
};

uint8_t channel(float value) {
    // The added 0.5 makes the truncating cast round to nearest, and the clamp keeps overshoots
    // within a byte.
    return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

void store(uint8_t* out, const Premultiplied& c, bool premultiplied) {
    const uint8_t a = channel(c.a);
    // Alpha under 0.5 rounds to 0 and leaves here, which also keeps the division below away from
    // zero.
    if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    // Undoes the scaling by alpha: red 40 at alpha 51 gives k = 5 and red 200 again.
    const float k = premultiplied ? 1.0f : 255.0f / c.a;
    out[0] = channel(c.r * k);
    out[1] = channel(c.g * k);
    out[2] = channel(c.b * k);
    out[3] = a;
}

// The turned box's side along one axis, a pixel to spare on each side. The small allowance
// keeps an exact quarter turn from gaining a pixel from rounding.
int turnedSide(double along, double acrossIt) {
    return static_cast<int>(std::ceil(along + acrossIt - 1e-6)) + 2;
}

}  // namespace

SDL_Surface* turnPicture(const SDL_Surface& pixels, const SDL_Rect& region, double degrees,
                         bool premultiplied) {
    if (region.w <= 0 || region.h <= 0 || region.x < 0 || region.y < 0 ||
        region.x + region.w > pixels.w || region.y + region.h > pixels.h) {
        ENGINE_LOG_WARN("turnPicture: region %d,%d %dx%d is not inside the %dx%d picture", region.x,
                        region.y, region.w, region.h, pixels.w, pixels.h);
        return nullptr;
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(region.w) * region.h * 4);
    const auto* first = static_cast<const uint8_t*>(pixels.pixels) + region.y * pixels.pitch +
                        region.x * pixels.format->BytesPerPixel;
    // Rows are read at the picture's own pitch but written without gaps, as PaddedRegion expects.
    if (SDL_ConvertPixels(region.w, region.h, pixels.format->format, first, pixels.pitch,
                          SDL_PIXELFORMAT_RGBA32, rgba.data(), region.w * 4) != 0) {
        ENGINE_LOG_WARN("turnPicture: pixels of format %s cannot be read: %s",
                        SDL_GetPixelFormatName(pixels.format->format), SDL_GetError());
        return nullptr;
    }
    const PaddedRegion source(rgba.data(), region.w, region.h, premultiplied);

    const double radians = degrees * kPi / 180;
    const double c = std::cos(radians), s = std::sin(radians);
    // A 100 by 50 region becomes 52 by 102 at 90 degrees, and 109 by 109 at 45.
    const int w = turnedSide(region.w * std::fabs(c), region.h * std::fabs(s));
    const int h = turnedSide(region.w * std::fabs(s), region.h * std::fabs(c));
    SDL_Surface* turned = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!turned) {
        ENGINE_LOG_ERROR("turnPicture: no memory for %dx%d pixels: %s", w, h, SDL_GetError());
        return nullptr;
    }
    // Each pixel centre taken back through the turn (a clockwise turn undone is an
    // anticlockwise one) into the region.
    const double halfW = w / 2.0, halfH = h / 2.0;
    const double regionHalfW = region.w / 2.0, regionHalfH = region.h / 2.0;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(turned->pixels) + y * turned->pitch;
        const double py = y + 0.5 - halfH;
        for (int x = 0; x < w; ++x) {
            const double px = x + 0.5 - halfW;
            // At 90 degrees, c = 0 and s = 1, so an output pixel 10 right of the centre reads the
            // region 10 above its centre: the top turns to the right.
            const double u = c * px + s * py + regionHalfW;
            const double v = -s * px + c * py + regionHalfH;
            store(row + 4 * x, source.sample(u, v), premultiplied);
        }
    }
    return turned;
}

}  // namespace engine
