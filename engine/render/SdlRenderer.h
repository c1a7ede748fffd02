#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/BitCast.h"
#include "engine/render/Compositor.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/QuadPlacement.h"
#include "engine/render/Renderer.h"
#include "engine/render/TurnedPictureCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// The renderer over SDL2's 2D renderer. Each quad takes the cheapest call that draws it exactly
// (see QuadPlacement); quads drawn as triangles wait in a batch so that a run of them with one
// texture and blend reaches SDL in a single call. The frame can sit anywhere in the target, scaled
// uniformly, so a window of another shape shows it with bars around it.
class SdlRenderer final : public Renderer {
public:
    // How the software renderer puts pixels down: with the compositor this build has (pixman),
    // or through SDL's own drawing, which is what a build without one does. GPU drivers draw
    // through SDL either way.
    enum class SoftwareDrawing { Composited, Sdl };

    // Offscreen: SDL's software renderer on a memory picture of the frame size. Needs no
    // display, and is exact, so tests and screenshots can rely on its pixels. With a driver
    // name, that SDL render driver on a hidden window of the current video driver instead
    // (for example "opengles2" under the offscreen video driver). Null (logged) when it cannot
    // be made.
    [[nodiscard]] static std::unique_ptr<SdlRenderer> createHeadless(
        int width, int height, const std::string& driverName = {},
        SoftwareDrawing drawing = SoftwareDrawing::Composited);
    // For a window: the named SDL render driver ("software", "opengl", "opengles2", ...) or,
    // with an empty name, the accelerated one where there is one and software otherwise.
    // Null (logged, with the drivers there are) when it cannot be made.
    [[nodiscard]] static std::unique_ptr<SdlRenderer> createForWindow(
        SDL_Window* window, const std::string& driverName = {}, bool vsync = true);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Where the frame is drawn: its size in pixels, the target pixel its top-left corner lands
    // on and the uniform scale from frame pixels to target pixels. Outside it the target stays
    // black.
    void setViewport(const Size& framePixels, const Vec2& offset, float scale);
    const Vec2& getViewportOffset() const { return m_frame.offset; }
    float getViewportScale() const { return m_frame.scale; }
    // The whole window or memory picture in pixels.
    Size targetSize() const;

    Size outputSize() const override { return m_output.frameSize; }
    void beginFrame(Color4B clearColor) override;
    void endFrame() override;
    // Hands SDL the quads still waiting in the batch, so that what was drawn so far is queued
    // with SDL (endFrame and every other kind of drawing do it too).
    void submitBatch() {
        if (!m_batch.empty()) m_batch.submit(m_renderer);
    }
    // Shows the finished frame in the window (nothing to do offscreen).
    void present();

    void drawQuad(const TexturedQuad& quad, const AffineTransform& world) override;
    void drawSolidRect(const Rect& rect, Color4B color, BlendFunc blend,
                       const AffineTransform& world) override;
    void drawPolyline(const Vec2* points, size_t count, bool closed, Color4B color,
                      const AffineTransform& world) override;
    bool pushRenderTarget(Texture2D& target) override;
    void popRenderTarget() override;
    void clear(Color4B color) override;
    void prepareTexture(Texture2D& texture) override;

    // The frame (or the pushed render target) as drawn so far, written as a PNG; call it
    // before present. False, logged, when it cannot be read or written.
    bool saveScreenshot(const std::string& path);
    // One pixel of the frame (or the pushed render target), origin bottom-left like the scene;
    // transparent black outside it.
    Color4B readPixel(int x, int y);

    // How this frame's quads were drawn, for tests and benchmarks.
    struct Counts {
        int copies = 0;
        int rotatedCopies = 0;
        // Quads that allowed an approximate turn drawn as plain copies of turned pictures.
        int turnedCopies = 0;
        int geometry = 0;
        // Quads drawn by the compositor.
        int composited = 0;
        int solids = 0;
        int lines = 0;
    };
    const Counts& frameCounts() const { return m_counts; }

    SDL_Renderer* getSdlRenderer() const { return m_renderer; }
    std::string driverName() const;
    // Whether the compositor puts this renderer's pixels down.
    bool composites() const { return m_compositor != nullptr; }

private:
    // Where output points go: the frame's placement in the window, or a render target.
    struct Output {
        Size frameSize;
        Vec2 offset;
        float scale = 1;
        SDL_Texture* target = nullptr;
        // A render target the compositor draws into (its pixels live on the CPU).
        Texture2D* drawnTarget = nullptr;
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* ownedWindow);
    // Takes the compositor for the software renderer when this build has one and it draws into
    // the surface SDL presents.
    void startCompositing();
    // The surface the frame is drawn into on the software renderer: the memory picture, or the
    // window's surface.
    SDL_Surface* frameSurface() const;
    // The surface the compositor draws into now.
    SDL_Surface* outputSurface() const;
    void useOutput(const Output& output);
    // Node space to target pixels (y down) under the current output: world.concat of the
    // output's map, which only scales and moves (its b and c are 0), so only the products that
    // are not zero are taken. The values are the full product's but for the sign of a zero.
    // Inline: every quad takes it.
    AffineTransform toTarget(const AffineTransform& world) const {
        const AffineTransform& out = m_outputToTarget;
        return AffineTransform::make(world.a * out.a, world.b * out.d, world.c * out.a,
                                     world.d * out.d, world.tx * out.a + out.tx,
                                     world.ty * out.d + out.ty);
    }
    // The current output's area in target pixels.
    struct PixelBox {
        int x, y, w, h;
    };
    PixelBox outputBox() const;
    bool coversTarget() const;
    // Inline for the hit: nearly every quad of a frame uses the last blend.
    int blendModeFor(BlendFunc blend, SDL_Texture* texture) {
        if (blend == m_lastBlend) return m_lastBlendMode;
        return lookUpBlendMode(blend, texture);
    }
    int lookUpBlendMode(BlendFunc blend, SDL_Texture* texture);
    void modulate(Texture2D::DeviceModulation& set, SDL_Texture* device, Color4B color,
                  BlendFunc blend);
    // A quad that takes one of the copies, by the box and turn the placement gives.
    void drawCopy(SDL_Texture* texture, const TexturedQuad& quad, QuadPlacement::Path path,
                  Vec2 origin, Vec2 across, Vec2 down);
    // A smooth turned quad that allows an approximate turn, drawn as a plain scaled copy of its
    // region turned ahead to the nearest angle bucket. False, having drawn nothing, for a quad
    // the copy cannot stand in for: mirrored, stretched unevenly or sheared, or a picture that
    // cannot be turned.
    bool drawTurnedCopy(const TexturedQuad& quad, Vec2 origin, Vec2 across, Vec2 down);
    // The turned picture that stands in for such a quad, and the box it is copied to; null for
    // a quad it cannot stand in for.
    TurnedPictureCache::Picture* turnedPictureFor(const TexturedQuad& quad, Vec2 origin,
                                                  Vec2 across, Vec2 down, SDL_FRect& box);
    // What a region's texture coordinates are worked out from: the region and the texture's
    // size in pixels. Compared bit for bit, which is a few word compares rather than six float
    // ones: equal bits are equal values, and an equal value with other bits (-0) is only
    // worked out again.
    struct SpanKey {
        Rect region;
        int textureW = -1, textureH = -1;  // no texture's, at first
    };
    // A region's texture coordinates, 0 to 1 across the texture: each corner's point, in the
    // order the batch takes the corners, so that a quad copies them as they are.
    struct TextureSpan {
        SpanKey key;
        SDL_FPoint corners[4] = {};
    };
    // Inline for the hit: runs of quads show the same picture.
    // Compared where the values lie, word by word: a key made here and compared as bytes
    // would put a stack guard on every quad.
    bool isLastSpan(const Texture2D& texture, const Rect& region) const {
        const SpanKey& last = m_lastSpan.key;
        return bitCast<uint64_t>(region.origin) == bitCast<uint64_t>(last.region.origin) &&
               bitCast<uint64_t>(region.size) == bitCast<uint64_t>(last.region.size) &&
               texture.getPixelsWide() == last.textureW && texture.getPixelsHigh() == last.textureH;
    }
    const TextureSpan& textureSpanOf(const Texture2D& texture, const Rect& region) {
        return isLastSpan(texture, region) ? m_lastSpan : newTextureSpan(texture, region);
    }
    const TextureSpan& newTextureSpan(const Texture2D& texture, const Rect& region);
    void setBlendMode(Texture2D& texture, SDL_Texture* device, int mode);
    // The way nearly every quad of a busy frame goes, queued with no call at all (so that
    // nothing is kept across one): as triangles joining the batch of the quad before, in its
    // texture and blend, with the same region and room left. False, having queued nothing,
    // for any other quad, which then takes drawQuadAnyWay.
    bool queueInBatch(const TexturedQuad& quad, const AffineTransform& world);
    void drawQuadAnyWay(const TexturedQuad& quad, const AffineTransform& world);
    // A quad's four corners into the batch, with the colour and the span's texture points.
    void fillBatchCorners(SDL_Vertex* corners, const QuadEdges& edges, Color4B color,
                          const TextureSpan& span);
    void fillCorners(const Vec2 corners[4], Color4B color);
    void composeQuad(const TexturedQuad& quad, Vec2 origin, Vec2 across, Vec2 down);
    void composeSolidRect(const Vec2 corners[4], bool upright, Color4B color, BlendFunc blend);
    void composeLines(const std::vector<SDL_FPoint>& line, Color4B color);
    // Copies a box of the current output's pixels out as RGBA bytes.
    bool readOutput(const SDL_Rect& box, void* rgba, int pitch);

    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_surface = nullptr;     // the memory picture when offscreen
    SDL_Window* m_ownedWindow = nullptr;  // the hidden window of a named headless driver
    bool m_ownsVideo = false;
    Output m_frame;
    Output m_output;
    // Output points to target pixels for m_output.
    AffineTransform m_outputToTarget;
    std::vector<Output> m_pushed;
    Counts m_counts;
    // On drivers that draw everything as triangles anyway (the GPU ones), every textured quad
    // joins the batch: a triangle list costs SDL less per quad than a copy call each.
    bool m_everyQuadAsTriangles = false;
    QuadBatch m_batch;
    // Blend modes by (src, dst) pair, decided once per renderer.
    std::unordered_map<uint64_t, int> m_blendModes;
    // The last pair looked up: nearly every quad of a frame uses the same one.
    BlendFunc m_lastBlend{~0u, ~0u};  // no pair a quad has, until one is looked up
    int m_lastBlendMode = -1;
    // The last region's coordinates.
    TextureSpan m_lastSpan;
    // Pictures turned ahead for quads that allow an approximate turn; device textures of this
    // renderer, so they are let go before it is.
    TurnedPictureCache m_turnedPictures;
    // The same for the compositor, kept on the CPU.
    TurnedPictureCache m_turnedOnCpu;
    // Null while SDL draws the pixels.
    std::unique_ptr<Compositor> m_compositor;
};

}  // namespace engine
