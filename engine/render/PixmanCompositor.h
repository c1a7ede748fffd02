#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "engine/render/Compositor.h"

union pixman_image;

namespace engine {

// The compositor over pixman (the one under cairo and the X server), whose SSE2 and SSSE3 paths
// blend, scale and turn pictures several times faster than SDL's generic loops. Straight alpha
// pictures and fills blend over, additive ones add, and a pair SDL's software renderer has no
// blend for is drawn with the one it would draw it with.
class PixmanCompositor final : public Compositor {
public:
    PixmanCompositor();
    ~PixmanCompositor() override;
    PixmanCompositor(const PixmanCompositor&) = delete;
    PixmanCompositor& operator=(const PixmanCompositor&) = delete;

    bool drawsInto(const SDL_Surface& surface) const override;
    void setDestination(SDL_Surface* surface, const Box& clip) override;
    void drawPicture(const Picture& picture, Vec2 origin, Vec2 across, Vec2 down, Color4B color,
                     BlendFunc blend) override;
    void fillBox(const Box& box, Color4B color, BlendFunc blend) override;
    void fillCorners(const Vec2 corners[4], Color4B color, BlendFunc blend) override;
    void clear(Color4B color) override;

private:
    struct RegionImage;
    pixman_image* regionImage(const SDL_Surface& pixels, const Box& region, bool opaque);
    int opFor(BlendFunc blend);
    // Where in the source the box's top-left pixel is read from: for a transformed source,
    // the box's own corner, which the transform takes from there.
    struct SourceStart {
        int x, y;
    };
    // The picture in `source` put through `op` into the box, with the quad's colour.
    void composite(int op, pixman_image* source, Color4B color, const Box& box, SourceStart from);

    SDL_Surface* m_surface = nullptr;
    pixman_image* m_destination = nullptr;
    Box m_clip;
    // The last region wrapped: runs of quads (particles, tiles) show the same one.
    std::unique_ptr<RegionImage> m_lastRegion;
    // Single pixels that repeat, so a colour needs no image made per quad: the quad's opacity
    // (or tint, channel by channel), and a fill's colour.
    uint32_t m_maskPixel = 0, m_tintPixel = 0, m_fillPixel = 0;
    pixman_image* m_mask = nullptr;
    pixman_image* m_tint = nullptr;
    pixman_image* m_fill = nullptr;
    // Pairs already warned about: drawn close, as the software renderer draws them.
    std::unordered_set<uint64_t> m_nearBlendsLogged;
};

}  // namespace engine
