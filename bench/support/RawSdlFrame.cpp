/*
 * Turns engine draw calls into a flat list of drawings in target pixels, then replays that list
 * through SDL's software renderer. Recording does the culling and the y flip, so replay works only
 * with corners and edges. During replay, smooth turned quads and sheared ones gather in one vertex
 * queue; whatever draws by another call, clears or changes the target flushes that queue first,
 * which keeps the painting order. SDL textures are made on first use and kept until the pixel
 * version changes or the frame object goes.
 */
#include "RawSdlFrame.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/render/QuadPlacement.h"
#include "engine/render/SdlBlendMode.h"

using engine::AffineTransform;
using engine::Vec2;

// --- recording ---------------------------------------------------------------------------------

void RawFrameRecorder::beginFrame(engine::Color4B clearColor) {
    // Forgets targets left pushed, so that what follows is flipped by the frame's own height.
    // Drawings recorded earlier stay in the list.
    m_targets.clear();
    clear(clearColor);
}

// The flip comes after the world transform and uses the height of the innermost target: in one 600
// high, y 0 becomes 600 and y 600 becomes 0.
AffineTransform RawFrameRecorder::toTarget(const AffineTransform& world) const {
    const float height = m_targets.empty() ? m_frame.height : m_targets.back().height;
    return world.concat(AffineTransform::make(1, 0, 0, -1, 0, height));
}

void RawFrameRecorder::drawQuad(const engine::TexturedQuad& quad, const AffineTransform& world) {
    if (!quad.texture || quad.color.a == 0) return;
    // Packing rotation and flips go into the edges here, so a RawDrawing carries no flags for
    // them.
    const auto [origin, across, down] =
        engine::quadEdges(quad.quad, quad.rotated, quad.flipX, quad.flipY, toTarget(world));
    if (!engine::coversPixels(across, down)) return;
    // SDL takes source rectangles in whole pixels; rounding turns 10.6 into 11, where a plain cast
    // would give 10.
    const auto pixel = [](float v) { return static_cast<int>(std::lround(v)); };
    RawDrawing d;
    d.texture = quad.texture;
    d.source = {pixel(quad.region.origin.x), pixel(quad.region.origin.y),
                pixel(quad.region.size.width), pixel(quad.region.size.height)};
    d.origin = origin;
    d.across = across;
    d.down = down;
    d.color = quad.color;
    d.blend = quad.blend;
    m_drawings.push_back(std::move(d));
}

void RawFrameRecorder::drawSolidRect(const engine::Rect& rect, engine::Color4B color,
                                     engine::BlendFunc blend, const AffineTransform& world) {
    const AffineTransform t = toTarget(world);
    RawDrawing d;
    d.kind = RawDrawing::Kind::Solid;
    // With y up, the top edge is at getMaxY(). A rect at (10, 20) of size 30 x 40, unmoved in a
    // target 100 high, gets origin (10, 40), across (30, 0) and down (0, 40).
    d.origin = t.apply({rect.getMinX(), rect.getMaxY()});
    d.across = t.apply({rect.getMaxX(), rect.getMaxY()}) - d.origin;
    d.down = t.apply({rect.getMinX(), rect.getMinY()}) - d.origin;
    d.color = color;
    d.blend = blend;
    m_drawings.push_back(std::move(d));
}

void RawFrameRecorder::drawPolyline(const Vec2* points, size_t count, bool closed,
                                    engine::Color4B color, const AffineTransform& world) {
    if (!points || count < 2) return;
    const AffineTransform t = toTarget(world);
    RawDrawing d;
    d.kind = RawDrawing::Kind::Lines;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 p = t.apply(points[i]);
        d.points.push_back({p.x, p.y});
    }
    // SDL joins only neighbouring points, so a closed line repeats its first: four corners become
    // five points and four segments.
    if (closed) d.points.push_back(d.points.front());
    d.color = color;
    m_drawings.push_back(std::move(d));
}

// A texture that is no render target is refused and nothing is recorded. A caller that gets false
// must not pop, or it would take off an enclosing target.
bool RawFrameRecorder::pushRenderTarget(engine::Texture2D& target) {
    if (!target.isRenderTarget()) return false;
    m_targets.push_back(target.getContentSizeInPixels());
    RawDrawing d;
    d.kind = RawDrawing::Kind::PushTarget;
    d.texture = &target;
    m_drawings.push_back(std::move(d));
    return true;
}

void RawFrameRecorder::popRenderTarget() {
    // An unmatched pop is left out of the recording, so each recorded pop has its push.
    if (m_targets.empty()) return;
    m_targets.pop_back();
    RawDrawing d;
    d.kind = RawDrawing::Kind::PopTarget;
    m_drawings.push_back(std::move(d));
}

void RawFrameRecorder::clear(engine::Color4B color) {
    RawDrawing d;
    d.kind = RawDrawing::Kind::Clear;
    d.color = color;
    m_drawings.push_back(std::move(d));
}

// --- drawing with SDL --------------------------------------------------------------------------

namespace {

SDL_BlendMode modeFor(const RawDrawing& d, bool opaquePicture) {
    // An opaque picture at full opacity needs no blend, as any careful game knows.
    if (opaquePicture && d.color.a == 255 && d.blend == engine::BlendFunc::alphaNonPremultiplied())
        return SDL_BLENDMODE_NONE;
    // SDL's software renderer supports only the built-in modes, so a composed one is replaced by
    // the nearest of them.
    const SDL_BlendMode mode = engine::sdlBlendModeFor(d.blend);
    return engine::isBuiltinBlendMode(mode) ? mode : engine::sdlBuiltinBlendModeNear(d.blend);
}

}  // namespace

// If either step fails, m_renderer stays null and ready() says so.
RawSdlFrame::RawSdlFrame(int width, int height) {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_surface) m_renderer = SDL_CreateSoftwareRenderer(m_surface);
}

// The order matters: textures belong to the renderer, and the renderer draws into the surface, so
// the surface goes last.
RawSdlFrame::~RawSdlFrame() {
    for (auto& [texture, made] : m_textures) SDL_DestroyTexture(made.texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

// Finds the SDL texture by the engine texture's address and remakes it when the pixel version has
// moved on. A failed creation leaves null, so the next call tries again.
SDL_Texture* RawSdlFrame::textureFor(engine::Texture2D& texture) {
    Made& made = m_textures[&texture];
    if (made.texture && made.pixelVersion == texture.getPixelVersion()) return made.texture;
    if (made.texture) SDL_DestroyTexture(made.texture);
    made.owner = &texture;
    made.pixelVersion = texture.getPixelVersion();
    // A render target starts as an empty texture to be drawn into; any other texture is uploaded
    // from its pixels, and without pixels there is null, which drawQuad() skips.
    made.texture =
        texture.isRenderTarget()
            ? SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                texture.getPixelsWide(), texture.getPixelsHigh())
        : texture.getPixels() ? SDL_CreateTextureFromSurface(
                                    m_renderer, const_cast<SDL_Surface*>(texture.getPixels()))
                              : nullptr;
    if (made.texture)
        SDL_SetTextureScaleMode(
            made.texture, texture.isAntiAliased() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return made.texture;
}

// Sends the waiting quads as two triangles each: the first uses vertices 0, 1, 2 and 0, 2, 3, the
// second 4, 5, 6 and 4, 6, 7. Forgetting the texture afterwards makes the next geometry quad set
// its blend mode again.
void RawSdlFrame::flushGeometry() {
    if (m_vertices.empty()) return;
    m_indices.clear();
    for (int i = 0; i < static_cast<int>(m_vertices.size()) / 4; ++i)
        for (int corner : {0, 1, 2, 0, 2, 3}) m_indices.push_back(i * 4 + corner);
    SDL_RenderGeometry(m_renderer, m_geometryTexture, m_vertices.data(),
                       static_cast<int>(m_vertices.size()), m_indices.data(),
                       static_cast<int>(m_indices.size()));
    m_vertices.clear();
    m_geometryTexture = nullptr;
}

void RawSdlFrame::drawQuad(const RawDrawing& d) {
    SDL_Texture* texture = textureFor(*d.texture);
    if (!texture) return;
    const SDL_BlendMode mode = modeFor(d, d.texture->isOpaque());
    const Vec2 across = d.across, down = d.down;
    const bool smooth = d.texture->isAntiAliased();
    const bool upright = engine::staysUpright(across, down);
    if (upright || (!smooth && engine::staysPerpendicular(across, down))) {
        // The queue may hold this same texture, and SDL reads its blend mode when the geometry is
        // sent, so the queue goes out before the mode changes.
        flushGeometry();
        SDL_SetTextureBlendMode(texture, mode);
        SDL_SetTextureColorMod(texture, d.color.r, d.color.g, d.color.b);
        SDL_SetTextureAlphaMod(texture, d.color.a);
        if (upright) {
            const SDL_FRect box{d.origin.x, d.origin.y, across.x, down.y};
            SDL_RenderCopyF(m_renderer, texture, &d.source, &box);
            return;
        }
        // SDL turns the box about its centre, so an unturned box is laid around the quad's centre.
        // Origin (10, 10), across (0, 20) and down (-10, 0) give centre (5, 20), a 20 x 10 box at
        // (-5, 15) and an angle of 90 degrees.
        const float w = across.length(), h = down.length();
        const Vec2 centre = d.origin + (across + down) * 0.5f;
        const SDL_FRect box{centre.x - w / 2, centre.y - h / 2, w, h};
        const double angle = std::atan2(across.y, across.x) * 180 / M_PI;
        // The cross product is positive for an unmirrored quad. The angle already follows across,
        // so a vertical flip covers either mirroring: one mirrored left to right has an angle of
        // 180 and is flipped vertically.
        const bool mirrored = across.x * down.y - across.y * down.x < 0;
        SDL_RenderCopyExF(m_renderer, texture, &d.source, &box, angle, nullptr,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        return;
    }
    // The blend mode is kept on the SDL texture, so it is read back to see whether this quad can
    // join the run; another texture or mode starts a new one.
    SDL_BlendMode queued = SDL_BLENDMODE_INVALID;
    if (m_geometryTexture) SDL_GetTextureBlendMode(m_geometryTexture, &queued);
    if (texture != m_geometryTexture || queued != mode) {
        flushGeometry();
        SDL_SetTextureBlendMode(texture, mode);
        m_geometryTexture = texture;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Texture coordinates run from 0 to 1: a source at x 32, 64 wide, in a texture 256 wide gives
    // u0 = 0.125 and u1 = 0.375.
    const float u0 = float(d.source.x) / w, u1 = float(d.source.x + d.source.w) / w;
    const float v0 = float(d.source.y) / h, v1 = float(d.source.y + d.source.h) / h;
    const SDL_Color c{d.color.r, d.color.g, d.color.b, d.color.a};
    const auto at = [](Vec2 p) { return SDL_FPoint{p.x, p.y}; };
    // The corners go round the outline, as the indices in flushGeometry() expect.
    // SDL_RenderGeometry ignores the texture's colour and alpha mods, so each vertex carries the
    // colour, and quads of different colours can share a run.
    m_vertices.push_back({at(d.origin), c, {u0, v0}});
    m_vertices.push_back({at(d.origin + across), c, {u1, v0}});
    m_vertices.push_back({at(d.origin + across + down), c, {u1, v1}});
    m_vertices.push_back({at(d.origin + down), c, {u0, v1}});
}

void RawSdlFrame::drawSolid(const RawDrawing& d) {
    flushGeometry();
    SDL_SetRenderDrawBlendMode(m_renderer, modeFor(d, false));
    SDL_SetRenderDrawColor(m_renderer, d.color.r, d.color.g, d.color.b, d.color.a);
    if (d.across.y == 0 && d.down.x == 0) {
        const Vec2 far = d.origin + d.across + d.down;
        // A mirrored solid has negative edges, so the box is put the right way round: origin x 50
        // with across.x -30 becomes x 20, width 30.
        const SDL_FRect box{std::fmin(d.origin.x, far.x), std::fmin(d.origin.y, far.y),
                            std::fabs(d.across.x), std::fabs(d.down.y)};
        SDL_RenderFillRectF(m_renderer, &box);
        return;
    }
    const SDL_Color c{d.color.r, d.color.g, d.color.b, d.color.a};
    const auto at = [](Vec2 p) { return SDL_FPoint{p.x, p.y}; };
    // Without a texture the coordinates go unused, and the blend mode is the renderer's draw mode
    // set above.
    const SDL_Vertex corners[4] = {{at(d.origin), c, {0, 0}},
                                   {at(d.origin + d.across), c, {0, 0}},
                                   {at(d.origin + d.across + d.down), c, {0, 0}},
                                   {at(d.origin + d.down), c, {0, 0}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, nullptr, corners, 4, kIndices, 6);
}

void RawSdlFrame::draw(const std::vector<RawDrawing>& drawings) {
    m_targets.clear();
    for (const RawDrawing& d : drawings) {
        switch (d.kind) {
            case RawDrawing::Kind::Quad:
                drawQuad(d);
                break;
            case RawDrawing::Kind::Solid:
                drawSolid(d);
                break;
            case RawDrawing::Kind::Lines:
                flushGeometry();
                SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(m_renderer, d.color.r, d.color.g, d.color.b, d.color.a);
                SDL_RenderDrawLinesF(m_renderer, d.points.data(), int(d.points.size()));
                break;
            case RawDrawing::Kind::Clear:
                flushGeometry();
                SDL_SetRenderDrawColor(m_renderer, d.color.r, d.color.g, d.color.b, d.color.a);
                SDL_RenderClear(m_renderer);
                break;
            case RawDrawing::Kind::PushTarget:
                flushGeometry();
                m_targets.push_back(textureFor(*d.texture));
                SDL_SetRenderTarget(m_renderer, m_targets.back());
                break;
            case RawDrawing::Kind::PopTarget:
                flushGeometry();
                if (!m_targets.empty()) m_targets.pop_back();
                // Drawing returns to the enclosing target, or with none left to the renderer's own
                // surface, which null stands for.
                SDL_SetRenderTarget(m_renderer, m_targets.empty() ? nullptr : m_targets.back());
                break;
        }
    }
    // The last run of quads has nothing after it to send it out.
    flushGeometry();
    // Reading a pixel back finishes the frame, as the engine's side does.
    const SDL_Rect one{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(m_renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

// Writes the surface itself, so it shows whatever has been drawn so far; false without a surface
// or when the PNG cannot be written.
bool RawSdlFrame::save(const char* path) const {
    return m_surface && IMG_SavePNG(m_surface, path) == 0;
}
