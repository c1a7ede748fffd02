/*
 * Draws pictures, fills and clears into an SDL surface by wrapping its memory, and that of the
 * source pictures, in pixman images without copying. setDestination comes first: it fixes the
 * surface and the clip that the drawing calls rely on. drawPicture works out the target box and
 * sampling, takes a wrapped region from regionImage and hands both to composite, which applies
 * tint and alpha. opFor turns the blend function into a pixman operator for pictures and fills
 * alike. Three one-pixel images serve as mask, tint and fill colour, and their pixels are
 * rewritten before each use.
 */
#include "engine/render/PixmanCompositor.h"

#include <SDL.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/SdlBlendMode.h"

namespace engine {

namespace {

// pixman's name for an SDL layout; 0 for one it has no name for.
pixman_format_code_t formatOf(Uint32 sdlFormat) {
    // Both libraries name the channels from the highest bits of the 32-bit word down, so equal
    // orders match whatever the byte order of the machine. Each layout here has 32 bits a pixel,
    // which the direct fills further down depend on.
    switch (sdlFormat) {
        case SDL_PIXELFORMAT_ARGB8888:
            return PIXMAN_a8r8g8b8;
        case SDL_PIXELFORMAT_RGB888:
            return PIXMAN_x8r8g8b8;
        case SDL_PIXELFORMAT_ABGR8888:
            return PIXMAN_a8b8g8r8;
        case SDL_PIXELFORMAT_BGR888:
            return PIXMAN_x8b8g8r8;
        default:
            return pixman_format_code_t(0);
    }
}

// A colour multiplied by its alpha, as one a8r8g8b8 pixel.
uint32_t premultipliedPixel(Color4B c) {
    // Adding 127 before dividing rounds to the nearest: 200 at alpha 128 is 25600, and 25727 / 255
    // gives 100. A channel never comes out above the alpha, as premultiplied pixels require.
    const auto times = [&](uint8_t v) { return (uint32_t{v} * c.a + 127) / 255; };
    return uint32_t{c.a} << 24 | times(c.r) << 16 | times(c.g) << 8 | times(c.b);
}

// Wraps the caller's pixel itself as a 1x1 image repeated without end, so a later write to that
// variable changes the colour of the next draw with no new image. The pixel must outlive the
// image. With component alpha, a mask scales each channel by its own value instead of all of them
// by its alpha.
pixman_image_t* repeatingPixel(uint32_t& pixel, bool componentAlpha) {
    pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1, 1, &pixel, 4);
    pixman_image_set_repeat(image, PIXMAN_REPEAT_NORMAL);
    if (componentAlpha) pixman_image_set_component_alpha(image, 1);
    return image;
}

// Holds for negative whole numbers too; NaN is unequal to itself and so is not whole.
bool whole(float v) {
    return v == std::floor(v);
}

// pixman's 16.16 fixed point: 1.5 becomes 98304.
pixman_fixed_t fixed(float v) {
    return pixman_double_to_fixed(v);
}

}  // namespace

// A region of a texture's premultiplied pixels as a pixman picture, and what it was made of.
struct PixmanCompositor::RegionImage {
    const void* pixels = nullptr;
    int pitch = 0;
    Box region;
    bool opaque = false;
    pixman_image_t* image = nullptr;

    ~RegionImage() {
        if (image) pixman_image_unref(image);
    }
    // Compares the address and layout, not the contents: the image reads the texture's memory
    // directly, so pixels changed in place show without a new image. Opacity counts because it
    // decides the image's format.
    bool shows(const void* p, int pt, const Box& r, bool o) const {
        return pixels == p && pitch == pt && region.x == r.x && region.y == r.y &&
               region.w == r.w && region.h == r.h && opaque == o;
    }
};

PixmanCompositor::PixmanCompositor()
    : m_mask(repeatingPixel(m_maskPixel, false)),
      m_tint(repeatingPixel(m_tintPixel, true)),
      m_fill(repeatingPixel(m_fillPixel, false)) {}

PixmanCompositor::~PixmanCompositor() {
    m_lastRegion.reset();
    // The destination is still null if setDestination was never called.
    for (pixman_image_t* image : {m_destination, m_mask, m_tint, m_fill})
        if (image) pixman_image_unref(image);
}

bool PixmanCompositor::drawsInto(const SDL_Surface& surface) const {
    return formatOf(surface.format->format) != 0;
}

void PixmanCompositor::setDestination(SDL_Surface* surface, const Box& clip) {
    const Box whole{0, 0, surface->w, surface->h};
    // The clip is cut to the surface: one from x -10 and 50 wide becomes 0 to 40. One wholly
    // outside gets size 0 rather than a negative size, which the unsigned casts below would turn
    // into a huge one.
    const int x0 = std::max(clip.x, whole.x), y0 = std::max(clip.y, whole.y);
    const int x1 = std::min(clip.x + clip.w, whole.w), y1 = std::min(clip.y + clip.h, whole.h);
    m_clip = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // Changing only the clip keeps the wrapped surface and just replaces its clip region.
    if (surface != m_surface || !m_destination) {
        if (m_destination) pixman_image_unref(m_destination);
        m_surface = surface;
        m_destination =
            pixman_image_create_bits(formatOf(surface->format->format), surface->w, surface->h,
                                     static_cast<uint32_t*>(surface->pixels), surface->pitch);
    }
    pixman_region32_t region;
    pixman_region32_init_rect(&region, m_clip.x, m_clip.y, unsigned(m_clip.w), unsigned(m_clip.h));
    // pixman copies the region, so the local one can be released right after.
    pixman_image_set_clip_region32(m_destination, &region);
    pixman_region32_fini(&region);
}

// Keeps just the last region wrapped, which pays off when consecutive draws show the same one. The
// returned image still belongs to m_lastRegion and is valid until a call for a different region.
// Its transform, filter and repeat survive from the draw before, so drawPicture sets all three
// each time.
pixman_image_t* PixmanCompositor::regionImage(const SDL_Surface& pixels, const Box& region,
                                              bool opaque) {
    if (m_lastRegion && m_lastRegion->shows(pixels.pixels, pixels.pitch, region, opaque))
        return m_lastRegion->image;
    // The image field is filled in only after this assignment. The right-hand side is a temporary
    // RegionImage, and its destructor would release any image it carried.
    auto made = std::make_unique<RegionImage>();
    *made = {pixels.pixels, pixels.pitch, region, opaque, nullptr};
    // The pitch is in bytes, hence the byte pointer: region corner (3, 2) at pitch 256 starts 2 *
    // 256 + 3 * 4 = 524 bytes in. As the region is an image of its own, smooth sampling at its
    // edges cannot pick up neighbouring pictures of the same texture.
    auto* first = static_cast<uint8_t*>(pixels.pixels) + region.y * pixels.pitch + region.x * 4;
    made->image =
        pixman_image_create_bits(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, region.w, region.h,
                                 reinterpret_cast<uint32_t*>(first), pixels.pitch);
    m_lastRegion = std::move(made);
    return m_lastRegion->image;
}

int PixmanCompositor::opFor(BlendFunc blend) {
    SDL_BlendMode mode = sdlBlendModeFor(blend);
    if (!isBuiltinBlendMode(mode)) {
        // The software renderer has only its built-in modes and draws others with the nearest.
        mode = sdlBuiltinBlendModeNear(blend);
        // The pair is packed into one key, source in the high half, and insert reports true only
        // the first time, so each unsupported pair is logged once and not at every draw.
        if (m_nearBlendsLogged.insert((uint64_t{blend.src} << 32) | blend.dst).second)
            ENGINE_LOG_WARN(
                "blend function (0x%x, 0x%x) not available in software; drawing it "
                "close",
                blend.src, blend.dst);
    }
    switch (mode) {
        case SDL_BLENDMODE_NONE:
            return PIXMAN_OP_SRC;
        case SDL_BLENDMODE_ADD:
            return PIXMAN_OP_ADD;
        case SDL_BLENDMODE_MOD:
        case SDL_BLENDMODE_MUL:
            return PIXMAN_OP_MULTIPLY;
        default:
            return PIXMAN_OP_OVER;
    }
}

// `box` is in target pixels and `from` is the source position matching its top-left corner, before
// any transform set on the source. The cheapest path that gives the right colour is taken: no mask
// for plain white, an alpha mask for a mere fade, the tint otherwise.
void PixmanCompositor::composite(int op, pixman_image_t* source, Color4B color, const Box& box,
                                 SourceStart from) {
    const auto draw = [&](int withOp, pixman_image_t* mask) {
        pixman_image_composite32(pixman_op_t(withOp), source, mask, m_destination, from.x, from.y,
                                 0, 0, box.x, box.y, box.w, box.h);
    };
    if (color == Color4B{255, 255, 255, 255}) {
        draw(op, nullptr);
        return;
    }
    const uint32_t a = color.a;
    if (color.r == 255 && color.g == 255 && color.b == 255) {
        // Premultiplied white at this alpha. m_mask has no component alpha, so only the alpha byte
        // scales the picture.
        m_maskPixel = a << 24 | a << 16 | a << 8 | a;
        draw(op, m_mask);
        return;
    }
    // A tint scales each channel apart, which a mask does only channel by channel (component
    // alpha); over, the destination then would be weakened by each channel's own share. So it
    // is weakened by the alpha first and the tinted picture added to it.
    m_tintPixel = premultipliedPixel(color);
    // Example: an opaque white pixel tinted (255, 128, 0) at alpha 128, over a red of 200. The
    // first draw leaves 200 * 127 / 255, about 100, and the second adds 128, giving 228. Blue is
    // weakened by the same half though the tint adds none; a single component-alpha draw would
    // have left it at full strength.
    if (op == PIXMAN_OP_OVER) {
        m_maskPixel = a << 24 | a << 16 | a << 8 | a;
        draw(PIXMAN_OP_OUT_REVERSE, m_mask);
        draw(PIXMAN_OP_ADD, m_tint);
        return;
    }
    draw(op, m_tint);
}

void PixmanCompositor::drawPicture(const Picture& picture, Vec2 origin, Vec2 across, Vec2 down,
                                   Color4B color, BlendFunc blend) {
    const SDL_Surface* pixels = picture.pixels;
    if (!pixels) return;
    const Box& region = picture.region;
    // The region must lie wholly within the surface, since pixman is given a raw pointer into its
    // pixels and would read beyond them.
    if (region.w <= 0 || region.h <= 0 || region.x < 0 || region.y < 0 ||
        region.x + region.w > pixels->w || region.y + region.h > pixels->h)
        return;

    // The pixels the quad touches, inside the clip.
    const Vec2 corners[4] = {origin, origin + across, origin + across + down, origin + down};
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const Vec2& c : corners) {
        left = std::fmin(left, c.x);
        right = std::fmax(right, c.x);
        top = std::fmin(top, c.y);
        bottom = std::fmax(bottom, c.y);
    }
    // Rounded outwards so partly covered pixels are included: 2.3 to 7.1 becomes 2 to 8. Clamping
    // to the clip while still in floats keeps a quad far off screen from overflowing the int
    // conversions below.
    const float x0 = std::fmax(std::floor(left), float(m_clip.x));
    const float y0 = std::fmax(std::floor(top), float(m_clip.y));
    const float x1 = std::fmin(std::ceil(right), float(m_clip.x + m_clip.w));
    const float y1 = std::fmin(std::ceil(bottom), float(m_clip.y + m_clip.h));
    if (!(x1 > x0 && y1 > y0)) return;
    const Box box{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};

    // An upright quad on whole pixels covers its box exactly, so its edges may be stretched
    // outwards (as SDL's stretch does) and an opaque picture may simply replace what is there.
    const bool upright = across.y == 0 && down.x == 0 && across.x > 0 && down.y > 0 &&
                         whole(origin.x) && whole(origin.y) && whole(across.x) && whole(down.y);
    // Alpha is ignored only when nothing can show through: the picture is opaque, the tint does
    // not fade it and no edge falls inside a pixel.
    pixman_image_t* source =
        regionImage(*pixels, region, upright && picture.opaque && color.a == 255);
    // Padding repeats the border pixels, so smooth scaling does not fade at the edges of an
    // upright quad. For the others, samples outside the region are transparent, which leaves the
    // part of the box around the quad untouched. A mirrored quad counts among these.
    pixman_image_set_repeat(source, upright ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    int op = opFor(blend);
    // Replacing the whole box would clear what lies around a turned quad.
    if (op == PIXMAN_OP_SRC && !upright) op = PIXMAN_OP_OVER;

    if (upright && across.x == float(region.w) && down.y == float(region.h)) {
        // Unscaled: a plain blend, no sampling.
        pixman_image_set_transform(source, nullptr);
        // Also clears what an earlier scaled draw may have left on the cached image.
        pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
        // Without a transform, the start is an offset into the region: with the origin at x 10 and
        // the clip starting at 14, reading begins at column 4.
        composite(op, source, color, box, {box.x - int(origin.x), box.y - int(origin.y)});
        return;
    }

    // Target pixel centres back into region pixels: the inverse of the corner and edges.
    const double det = double(across.x) * down.y - double(across.y) * down.x;
    const double rw = region.w, rh = region.h;
    pixman_f_transform inverse;
    // Example: a 64x32 region drawn at (100, 50), 128 wide and 64 high. The determinant is 8192,
    // both scales are 0.5 and the offsets -50 and -25, so target x 164 maps to 82 - 50 = 32, the
    // middle of the region.
    inverse.m[0][0] = rw * down.y / det;
    inverse.m[0][1] = -rw * down.x / det;
    inverse.m[0][2] = -(inverse.m[0][0] * origin.x + inverse.m[0][1] * origin.y);
    inverse.m[1][0] = -rh * across.y / det;
    inverse.m[1][1] = rh * across.x / det;
    inverse.m[1][2] = -(inverse.m[1][0] * origin.x + inverse.m[1][1] * origin.y);
    inverse.m[2][0] = inverse.m[2][1] = 0;
    inverse.m[2][2] = 1;
    pixman_transform_t transform;
    // Fails when a coefficient does not fit pixman's 16.16 numbers; the quad is then not drawn.
    if (!pixman_transform_from_pixman_f_transform(&transform, &inverse)) return;
    pixman_image_set_transform(source, &transform);
    pixman_image_set_filter(source, picture.smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                            nullptr, 0);
    // The transform takes target coordinates, so the box's own corner is the start.
    composite(op, source, color, box, {box.x, box.y});
}

void PixmanCompositor::fillBox(const Box& box, Color4B color, BlendFunc blend) {
    const int op = opFor(blend);
    if (op == PIXMAN_OP_SRC) {
        // pixman_fill writes straight to memory and knows nothing of the destination's clip
        // region, so the box is cut to the clip by hand. Its stride counts 32-bit words, hence the
        // pitch divided by 4. The blended path below leaves clipping to pixman.
        const int x0 = std::max(box.x, m_clip.x), y0 = std::max(box.y, m_clip.y);
        const int x1 = std::min(box.x + box.w, m_clip.x + m_clip.w);
        const int y1 = std::min(box.y + box.h, m_clip.y + m_clip.h);
        if (x1 <= x0 || y1 <= y0) return;
        // Unblended, the colour goes in as it is, as SDL writes it.
        pixman_fill(static_cast<uint32_t*>(m_surface->pixels), m_surface->pitch / 4, 32, x0, y0,
                    x1 - x0, y1 - y0,
                    SDL_MapRGBA(m_surface->format, color.r, color.g, color.b, color.a));
        return;
    }
    m_fillPixel = premultipliedPixel(color);
    pixman_image_composite32(pixman_op_t(op), m_fill, nullptr, m_destination, 0, 0, 0, 0, box.x,
                             box.y, box.w, box.h);
}

void PixmanCompositor::fillCorners(const Vec2 corners[4], Color4B color, BlendFunc blend) {
    int op = opFor(blend);
    // Replacing the shape's whole bounds would clear what lies around it.
    if (op == PIXMAN_OP_SRC) op = PIXMAN_OP_OVER;
    m_fillPixel = premultipliedPixel(color);
    const auto point = [](Vec2 p) { return pixman_point_fixed_t{fixed(p.x), fixed(p.y)}; };
    // Split along the diagonal from corner 0 to corner 2, which is why the corners must come in
    // order around the shape.
    const pixman_triangle_t halves[2] = {{point(corners[0]), point(corners[1]), point(corners[2])},
                                         {point(corners[0]), point(corners[2]), point(corners[3])}};
    // Both halves go in one call, so their coverage is gathered in one 8-bit mask and blended
    // once. Two calls would blend the pixels along the shared diagonal twice. The mask also gives
    // the outline soft edges.
    pixman_composite_triangles(pixman_op_t(op), m_fill, m_destination, PIXMAN_a8, 0, 0, 0, 0, 2,
                               halves);
}

void PixmanCompositor::clear(Color4B color) {
    // setDestination has already cut the clip to the surface, so only an empty one needs handling
    // before writing directly.
    if (m_clip.w <= 0 || m_clip.h <= 0) return;
    pixman_fill(static_cast<uint32_t*>(m_surface->pixels), m_surface->pitch / 4, 32, m_clip.x,
                m_clip.y, m_clip.w, m_clip.h,
                SDL_MapRGBA(m_surface->format, color.r, color.g, color.b, color.a));
}

// NoCompositor.cpp defines the same function, so a build links one or the other.
std::unique_ptr<Compositor> makeCompositor() {
    return std::make_unique<PixmanCompositor>();
}

}  // namespace engine
