#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/SdlBlendMode.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Batching lets SDL collect the frame's draws and hand them to the driver together; it has to
// be asked for before the renderer is made.
void askForBatching() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
}

std::string availableDrivers() {
    std::string names;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
        if (!names.empty()) names += ", ";
        names += info.name;
    }
    return names.empty() ? "none" : names;
}

int driverIndex(const std::string& name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    return -1;
}

SDL_Renderer* makeWindowRenderer(SDL_Window* window, const std::string& driverName, bool vsync) {
    const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!driverName.empty()) {
        const int index = driverIndex(driverName);
        if (index < 0) {
            ENGINE_LOG_ERROR("no render driver '%s' (there are: %s)", driverName.c_str(),
                             availableDrivers().c_str());
            return nullptr;
        }
        SDL_Renderer* renderer =
            SDL_CreateRenderer(window, index, SDL_RENDERER_TARGETTEXTURE | vsyncFlag);
        if (!renderer)
            ENGINE_LOG_ERROR("render driver '%s' does not start: %s", driverName.c_str(),
                             SDL_GetError());
        return renderer;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsyncFlag);
    if (renderer) return renderer;
    ENGINE_LOG_INFO("no accelerated renderer (%s); drawing in software", SDL_GetError());
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
        ENGINE_LOG_ERROR("no renderer for the window: %s (drivers: %s)", SDL_GetError(),
                         availableDrivers().c_str());
    return renderer;
}

uint64_t blendKey(BlendFunc blend) {
    return (uint64_t{blend.src} << 32) | blend.dst;
}

SDL_Color sdlColor(Color4B c) {
    return {c.r, c.g, c.b, c.a};
}

SDL_FPoint sdlPoint(Vec2 p) {
    return {p.x, p.y};
}

// Texture regions are never negative, so adding a half and truncating rounds them; lround
// would be a library call per coordinate per quad.
int pixel(float coordinate) {
    return static_cast<int>(coordinate + 0.5f);
}

}  // namespace

// --- making ------------------------------------------------------------------------------------

std::unique_ptr<SdlRenderer> SdlRenderer::createHeadless(int width, int height,
                                                         const std::string& driverName,
                                                         SoftwareDrawing drawing) {
    if (width <= 0 || height <= 0) {
        ENGINE_LOG_ERROR("headless frame of %dx%d pixels refused", width, height);
        return nullptr;
    }
    askForBatching();
    const Size frame{static_cast<float>(width), static_cast<float>(height)};
    if (!driverName.empty()) {
        const bool startVideo = !SDL_WasInit(SDL_INIT_VIDEO);
        if (startVideo && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            ENGINE_LOG_ERROR("no video for render driver '%s': %s", driverName.c_str(),
                             SDL_GetError());
            return nullptr;
        }
        SDL_Window* window = SDL_CreateWindow("pelorin", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer = window ? makeWindowRenderer(window, driverName, false) : nullptr;
        if (!renderer) {
            if (!window) ENGINE_LOG_ERROR("no hidden window: %s", SDL_GetError());
            if (window) SDL_DestroyWindow(window);
            if (startVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return nullptr;
        }
        std::unique_ptr<SdlRenderer> made(new SdlRenderer(renderer, nullptr, window));
        made->m_ownsVideo = startVideo;
        if (drawing == SoftwareDrawing::Composited) made->startCompositing();
        made->setViewport(frame, {}, 1);
        return made;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        ENGINE_LOG_ERROR("no software renderer for %dx%d pixels: %s", width, height,
                         SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> made(new SdlRenderer(renderer, surface, nullptr));
    if (drawing == SoftwareDrawing::Composited) made->startCompositing();
    made->setViewport(frame, {}, 1);
    return made;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window,
                                                          const std::string& driverName,
                                                          bool vsync) {
    if (!window) {
        ENGINE_LOG_ERROR("no window to render into");
        return nullptr;
    }
    askForBatching();
    SDL_Renderer* renderer = makeWindowRenderer(window, driverName, vsync);
    if (!renderer) return nullptr;
    std::unique_ptr<SdlRenderer> made(new SdlRenderer(renderer, nullptr, nullptr));
    made->startCompositing();
    made->setViewport(made->targetSize(), {}, 1);
    return made;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* ownedWindow)
    : m_renderer(renderer),
      m_surface(surface),
      m_ownedWindow(ownedWindow),
      m_turnedPictures(renderer),
      m_turnedOnCpu(nullptr) {
    m_everyQuadAsTriangles = driverName() != "software";
}

SdlRenderer::~SdlRenderer() {
    m_turnedPictures.clear();
    m_turnedOnCpu.clear();
    Texture2D::forgetDeviceTextures(m_renderer);
    SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_ownedWindow) SDL_DestroyWindow(m_ownedWindow);
    if (m_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderer::startCompositing() {
    if (m_everyQuadAsTriangles) return;  // a GPU driver draws its own pixels
    SDL_Surface* surface = frameSurface();
    std::unique_ptr<Compositor> compositor = makeCompositor();
    if (!compositor || !surface || !compositor->drawsInto(*surface)) return;
    m_compositor = std::move(compositor);
}

SDL_Surface* SdlRenderer::frameSurface() const {
    if (m_surface) return m_surface;
    SDL_Window* window = SDL_RenderGetWindow(m_renderer);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

SDL_Surface* SdlRenderer::outputSurface() const {
    return m_output.drawnTarget ? m_output.drawnTarget->drawnPixels() : frameSurface();
}

std::string SdlRenderer::driverName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer, &info) != 0) return {};
    return info.name;
}

// --- where things go ---------------------------------------------------------------------------

Size SdlRenderer::targetSize() const {
    if (m_surface) return {static_cast<float>(m_surface->w), static_cast<float>(m_surface->h)};
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_RenderGetWindow(m_renderer))
        SDL_GetWindowSizeInPixels(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::setViewport(const Size& framePixels, const Vec2& offset, float scale) {
    if (!(framePixels.width > 0 && framePixels.height > 0 && scale > 0)) {
        ENGINE_LOG_WARN("viewport of %gx%g pixels at scale %g ignored", framePixels.width,
                        framePixels.height, scale);
        return;
    }
    m_frame = {framePixels, offset, scale, nullptr};
    if (m_pushed.empty()) useOutput(m_frame);
}

void SdlRenderer::useOutput(const Output& output) {
    submitBatch();
    m_output = output;
    // Output points have y up from the bottom; target pixels have y down from the top.
    const float s = output.scale;
    m_outputToTarget = AffineTransform::make(s, 0, 0, -s, output.offset.x,
                                             output.offset.y + s * output.frameSize.height);
    SDL_SetRenderTarget(m_renderer, output.target);
    if (m_compositor) {
        // A window's surface is made again when the window changes size.
        if (SDL_Surface* surface = outputSurface()) {
            const PixelBox box = outputBox();
            m_compositor->setDestination(surface, {box.x, box.y, box.w, box.h});
        }
    }
    if (coversTarget()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const PixelBox box = outputBox();
    const SDL_Rect clip{box.x, box.y, box.w, box.h};
    SDL_RenderSetClipRect(m_renderer, &clip);
}

SdlRenderer::PixelBox SdlRenderer::outputBox() const {
    return {static_cast<int>(std::lround(m_output.offset.x)),
            static_cast<int>(std::lround(m_output.offset.y)),
            static_cast<int>(std::lround(m_output.frameSize.width * m_output.scale)),
            static_cast<int>(std::lround(m_output.frameSize.height * m_output.scale))};
}

bool SdlRenderer::coversTarget() const {
    if (m_output.target || m_output.drawnTarget) return true;
    const PixelBox box = outputBox();
    const Size whole = targetSize();
    return box.x <= 0 && box.y <= 0 && box.x + box.w >= whole.width &&
           box.y + box.h >= whole.height;
}

// --- frames ------------------------------------------------------------------------------------

void SdlRenderer::beginFrame(Color4B clearColor) {
    if (!m_pushed.empty()) {
        ENGINE_LOG_WARN("a render target was still pushed when the frame began; dropped");
        m_pushed.clear();
    }
    m_counts = {};
    useOutput(m_frame);
    if (!coversTarget()) {
        // The bars around the frame.
        if (m_compositor) {
            SDL_Surface* surface = frameSurface();
            SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
        } else {
            SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
            SDL_RenderClear(m_renderer);
        }
    }
    clear(clearColor);
}

void SdlRenderer::endFrame() {
    submitBatch();
    if (!m_pushed.empty()) {
        ENGINE_LOG_WARN("%zu render target(s) not popped by the end of the frame", m_pushed.size());
        m_pushed.clear();
        useOutput(m_frame);
    }
    SDL_RenderFlush(m_renderer);
}

void SdlRenderer::present() {
    if (!m_surface) SDL_RenderPresent(m_renderer);
}

void SdlRenderer::clear(Color4B color) {
    if (m_compositor) {
        m_compositor->clear(color);
        return;
    }
    submitBatch();
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    if (coversTarget()) {
        SDL_RenderClear(m_renderer);
        return;
    }
    // Clearing ignores the clip rectangle, so the frame's area is filled instead.
    const PixelBox box = outputBox();
    const SDL_Rect rect{box.x, box.y, box.w, box.h};
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(m_renderer, &rect);
}

// --- render targets ----------------------------------------------------------------------------

bool SdlRenderer::pushRenderTarget(Texture2D& target) {
    if (!target.isRenderTarget()) {
        ENGINE_LOG_WARN("pushRenderTarget: the texture was not made as a render target");
        return false;
    }
    if (m_compositor) {
        if (!target.drawnPixels()) return false;
        // What is drawn from now on changes the pixels the target is drawn with.
        target.drawnPixelsChanged();
        m_pushed.push_back(m_output);
        useOutput({target.getContentSizeInPixels(), {}, 1, nullptr, &target});
        return true;
    }
    SDL_Texture* texture = target.deviceTexture(m_renderer);
    if (!texture) return false;
    m_pushed.push_back(m_output);
    useOutput({target.getContentSizeInPixels(), {}, 1, texture});
    return true;
}

void SdlRenderer::popRenderTarget() {
    if (m_pushed.empty()) {
        ENGINE_LOG_WARN("popRenderTarget without a pushed target; ignored");
        return;
    }
    Output previous = m_pushed.back();
    m_pushed.pop_back();
    useOutput(previous);
}

void SdlRenderer::prepareTexture(Texture2D& texture) {
    if (m_compositor) {
        texture.premultipliedPixels();
        return;
    }
    texture.deviceTexture(m_renderer);
}

// --- drawing -----------------------------------------------------------------------------------

int SdlRenderer::lookUpBlendMode(BlendFunc blend, SDL_Texture* texture) {
    const uint64_t key = blendKey(blend);
    if (auto it = m_blendModes.find(key); it != m_blendModes.end()) {
        m_lastBlend = blend;
        m_lastBlendMode = it->second;
        return it->second;
    }
    SDL_BlendMode mode = sdlBlendModeFor(blend);
    const bool exact = mode != SDL_BLENDMODE_INVALID &&
                       (texture ? SDL_SetTextureBlendMode(texture, mode)
                                : SDL_SetRenderDrawBlendMode(m_renderer, mode)) == 0;
    if (!exact) {
        mode = sdlBuiltinBlendModeNear(blend);
        ENGINE_LOG_WARN("blend function (0x%x, 0x%x) not available on '%s'; drawing it close",
                        blend.src, blend.dst, driverName().c_str());
    }
    m_blendModes.emplace(key, static_cast<int>(mode));
    m_lastBlend = blend;
    m_lastBlendMode = static_cast<int>(mode);
    return m_lastBlendMode;
}

void SdlRenderer::modulate(Texture2D::DeviceModulation& set, SDL_Texture* device, Color4B color,
                           BlendFunc blend) {
    const int mode = blendModeFor(blend, device);
    if (set.known && set.color == color && set.blendMode == mode) return;
    SDL_SetTextureColorMod(device, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(device, color.a);
    SDL_SetTextureBlendMode(device, static_cast<SDL_BlendMode>(mode));
    set = {true, color, mode};
}

void SdlRenderer::setBlendMode(Texture2D& texture, SDL_Texture* device, int mode) {
    Texture2D::DeviceModulation& set = texture.deviceModulation();
    if (set.known && set.blendMode == mode) return;
    SDL_SetTextureBlendMode(device, static_cast<SDL_BlendMode>(mode));
    set.blendMode = mode;
}

namespace {
// The copy that draws a quad (of edges that cover pixels) exactly and for less than triangles
// would on a driver that draws copies itself, or Geometry when it goes to SDL as triangles.
inline QuadPlacement::Path cheaperCopyFor(const TexturedQuad& quad, Vec2 across, Vec2 down) {
    // The software renderer turns a copy by rotating the picture into a scratch surface first.
    // Smoothing it there costs more than the triangle filler does (10-35% more on 8 to 256
    // pixel quads), while a blocky turn is 2-3 times cheaper than triangles and a quarter turn
    // is a plain exact pixel shuffle. Asked first, since a smooth turn (the way of most quads
    // of a busy frame) then needs no other test: sheared or not, it goes as triangles, and
    // an upright quad turns by quarters.
    if (quad.texture->isAntiAliased() && !turnsByQuarters(across))
        return QuadPlacement::Path::Geometry;
    if (staysUpright(across, down)) return QuadPlacement::Path::Copy;
    return staysPerpendicular(across, down) ? QuadPlacement::Path::RotatedCopy
                                            : QuadPlacement::Path::Geometry;
}

// Blending an opaque picture at full opacity with straight alpha gives back the picture's own
// pixels, so it is drawn as a plain copy: blending costs the software renderer several times
// the copy, and a screen-sized background is a good share of the frame.
BlendFunc effectiveBlend(const TexturedQuad& quad) {
    // Asked first: most pictures are not opaque.
    if (quad.texture->isOpaque() && quad.color.a == 255 &&
        quad.blend == BlendFunc::alphaNonPremultiplied())
        return BlendFunc::disable();
    return quad.blend;
}
}  // namespace

// The texture needs no asking for its device texture here: the batch it joins had it when it
// started, and looks it up again when it is submitted. Nor is the compositor asked about: it
// is taken before anything is drawn, and with it no batch is ever started, so none holds the
// texture.
inline bool SdlRenderer::queueInBatch(const TexturedQuad& quad, const AffineTransform& world) {
    if (!quad.texture || !m_batch.holds(quad.texture) || quad.color.a == 0) return false;
    const QuadEdges edges =
        quadEdges(quad.quad, quad.rotated, quad.flipX, quad.flipY, toTarget(world));
    if (!coversPixels(edges.across, edges.down)) return false;
    if (!m_everyQuadAsTriangles &&
        (quad.approximateTurn ||
         cheaperCopyFor(quad, edges.across, edges.down) != QuadPlacement::Path::Geometry))
        return false;
    if (!(effectiveBlend(quad) == m_lastBlend) || !isLastSpan(*quad.texture, quad.region))
        return false;
    if (!m_batch.hasRoomFor(m_lastBlendMode)) return false;
    fillBatchCorners(m_batch.takeInRoom(), edges, quad.color, m_lastSpan);
    return true;
}

void SdlRenderer::drawQuad(const TexturedQuad& quad, const AffineTransform& world) {
    if (!queueInBatch(quad, world)) drawQuadAnyWay(quad, world);
}

inline void SdlRenderer::fillBatchCorners(SDL_Vertex* corners, const QuadEdges& edges,
                                          Color4B color, const TextureSpan& span) {
    // The colour rides on the vertices: triangles are not modulated by the texture's. It is
    // copied as the word it is (the two colours are the same four bytes in the same order):
    // copied field by field, each corner would take four stores for it.
    static_assert(sizeof(SDL_Color) == sizeof(Color4B) && offsetof(SDL_Color, a) == 3);
    const uint32_t c = bitCast<uint32_t>(color);
    const auto corner = [c](SDL_Vertex& v, Vec2 at, SDL_FPoint texturePoint) {
        v.position = sdlPoint(at);
        std::memcpy(&v.color, &c, sizeof c);
        v.tex_coord = texturePoint;
    };
    const Vec2 origin = edges.origin, across = edges.across, down = edges.down;
    const Vec2 farCorner = origin + across + down;
    corner(corners[0], origin, span.corners[0]);
    corner(corners[1], origin + across, span.corners[1]);
    corner(corners[2], farCorner, span.corners[2]);
    corner(corners[3], origin + down, span.corners[3]);
    ++m_counts.geometry;
}

void SdlRenderer::drawQuadAnyWay(const TexturedQuad& quad, const AffineTransform& world) {
    if (!quad.texture || quad.color.a == 0) return;
    // The edges are read by name rather than bound to names: a structured binding keeps the
    // placement in memory, and that alone puts a stack guard on every quad.
    if (m_compositor) {
        const QuadEdges edges =
            quadEdges(quad.quad, quad.rotated, quad.flipX, quad.flipY, toTarget(world));
        if (coversPixels(edges.across, edges.down))
            composeQuad(quad, edges.origin, edges.across, edges.down);
        return;
    }
    SDL_Texture* texture = quad.texture->deviceTexture(m_renderer);
    if (!texture) return;
    const QuadEdges edges =
        quadEdges(quad.quad, quad.rotated, quad.flipX, quad.flipY, toTarget(world));
    const Vec2 origin = edges.origin, across = edges.across, down = edges.down;
    if (!coversPixels(across, down)) return;
    // On drivers that draw everything as triangles anyway, every quad goes as triangles.
    if (const QuadPlacement::Path path = m_everyQuadAsTriangles
                                             ? QuadPlacement::Path::Geometry
                                             : cheaperCopyFor(quad, across, down);
        path != QuadPlacement::Path::Geometry) {
        // The edges alone, in registers: a placement handed over whole would be built in
        // memory on the way of every quad.
        drawCopy(texture, quad, path, origin, across, down);
        return;
    }
    if (quad.approximateTurn && !m_everyQuadAsTriangles &&
        drawTurnedCopy(quad, origin, across, down))
        return;
    // Triangles, in one piece: the way nearly every quad of a busy frame goes, so the corners
    // go from the placement into the batch without a call between.
    const int mode = blendModeFor(effectiveBlend(quad), texture);
    SDL_Vertex* corners = m_batch.extend(quad.texture, mode);
    if (!corners) {
        submitBatch();
        setBlendMode(*quad.texture, texture, mode);
        corners = m_batch.start(*quad.texture, texture, mode);
    }
    fillBatchCorners(corners, edges, quad.color, textureSpanOf(*quad.texture, quad.region));
}

void SdlRenderer::drawCopy(SDL_Texture* texture, const TexturedQuad& quad, QuadPlacement::Path path,
                           Vec2 origin, Vec2 across, Vec2 down) {
    const QuadPlacement placed = snappedCopyBox(path, origin, across, down);
    if (!(placed.w > 0 && placed.h > 0)) return;

    submitBatch();
    modulate(quad.texture->deviceModulation(), texture, quad.color, effectiveBlend(quad));
    const SDL_Rect source{pixel(quad.region.origin.x), pixel(quad.region.origin.y),
                          pixel(quad.region.size.width), pixel(quad.region.size.height)};
    const SDL_FRect box{placed.x, placed.y, placed.w, placed.h};
    if (placed.path == QuadPlacement::Path::Copy) {
        SDL_RenderCopyF(m_renderer, texture, &source, &box);
        ++m_counts.copies;
        return;
    }
    SDL_RenderCopyExF(m_renderer, texture, &source, &box, placed.angle, nullptr,
                      placed.flipVertical ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    ++m_counts.rotatedCopies;
}

TurnedPictureCache::Picture* SdlRenderer::turnedPictureFor(const TexturedQuad& quad, Vec2 origin,
                                                           Vec2 across, Vec2 down, SDL_FRect& box) {
    if (!quad.texture->isAntiAliased() || !staysPerpendicular(across, down)) return nullptr;
    // A mirror has its down edge on the other side of across: no turn of the picture shows it.
    if (across.x * down.y - across.y * down.x <= 0) return nullptr;
    const float regionW = quad.region.size.width, regionH = quad.region.size.height;
    if (!(regionW > 0 && regionH > 0)) return nullptr;
    const float scaleAcross = across.length() / regionW;
    const float scaleDown = down.length() / regionH;
    if (!(std::fabs(scaleAcross - scaleDown) <= 0.01f * scaleAcross)) return nullptr;

    // Target pixels run y down, so the angle of across from the x axis is the clockwise turn.
    const float degrees = radiansToDegrees(std::atan2(across.y, across.x));
    const SDL_Rect region{pixel(quad.region.origin.x), pixel(quad.region.origin.y), pixel(regionW),
                          pixel(regionH)};
    TurnedPictureCache& cache = m_compositor ? m_turnedOnCpu : m_turnedPictures;
    TurnedPictureCache::Picture* picture =
        cache.find(*quad.texture, region, TurnedPictureCache::bucketOf(degrees));
    if (!picture) return nullptr;

    // The turned picture's centre is the region's: it goes on the quad's centre, scaled as the
    // quad scales the region.
    const float scale = (scaleAcross + scaleDown) / 2;
    const Vec2 centre = origin + (across + down) * 0.5f;
    const float w = static_cast<float>(picture->w) * scale;
    const float h = static_cast<float>(picture->h) * scale;
    box = {centre.x - w / 2, centre.y - h / 2, w, h};
    return picture;
}

bool SdlRenderer::drawTurnedCopy(const TexturedQuad& quad, Vec2 origin, Vec2 across, Vec2 down) {
    // Asked here, on the way to triangles, so the texture is known to be smooth and turned off
    // the quarters unless the quad is sheared; sheared and blocky pictures keep their paths.
    SDL_FRect box;
    TurnedPictureCache::Picture* picture = turnedPictureFor(quad, origin, across, down, box);
    if (!picture) return false;
    submitBatch();
    // The quad's own blend: the turned picture has clear corners even where the texture is
    // opaque, so the plain copy an opaque picture gets would show them black.
    modulate(picture->modulation, picture->device, quad.color, quad.blend);
    SDL_RenderCopyF(m_renderer, picture->device, nullptr, &box);
    ++m_counts.turnedCopies;
    return true;
}

void SdlRenderer::composeQuad(const TexturedQuad& quad, Vec2 origin, Vec2 across, Vec2 down) {
    const bool upright = staysUpright(across, down);
    SDL_FRect box;
    if (quad.approximateTurn && !upright) {
        // Turned ahead, a picture is blended by a plain scaled copy, several times cheaper than
        // turning it on the way.
        if (const TurnedPictureCache::Picture* turned =
                turnedPictureFor(quad, origin, across, down, box)) {
            const Compositor::Picture picture{
                turned->pixels, {0, 0, turned->w, turned->h}, true, false};
            m_compositor->drawPicture(picture, {box.x, box.y}, {box.w, 0}, {0, box.h}, quad.color,
                                      quad.blend);
            ++m_counts.turnedCopies;
            return;
        }
    }
    const SDL_Surface* pixels = quad.texture->premultipliedPixels();
    if (!pixels) return;
    if (upright) {
        // On the box SDL's copy would take, so pieces meet as they do there.
        const QuadPlacement placed =
            snappedCopyBox(QuadPlacement::Path::Copy, origin, across, down);
        if (!(placed.w > 0 && placed.h > 0)) return;
        origin = {placed.x, placed.y};
        across = {placed.w, 0};
        down = {0, placed.h};
    }
    const Compositor::Picture picture{
        pixels,
        {pixel(quad.region.origin.x), pixel(quad.region.origin.y), pixel(quad.region.size.width),
         pixel(quad.region.size.height)},
        quad.texture->isAntiAliased(),
        quad.texture->isOpaque()};
    m_compositor->drawPicture(picture, origin, across, down, quad.color, quad.blend);
    ++m_counts.composited;
}

// Four divisions a quad would add up.
const SdlRenderer::TextureSpan& SdlRenderer::newTextureSpan(const Texture2D& texture,
                                                            const Rect& region) {
    const SpanKey key{region, texture.getPixelsWide(), texture.getPixelsHigh()};
    const float textureW = static_cast<float>(key.textureW);
    const float textureH = static_cast<float>(key.textureH);
    const float u0 = region.getMinX() / textureW, u1 = region.getMaxX() / textureW;
    const float v0 = region.getMinY() / textureH, v1 = region.getMaxY() / textureH;
    m_lastSpan = {key, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
    return m_lastSpan;
}

void SdlRenderer::drawSolidRect(const Rect& rect, Color4B color, BlendFunc blend,
                                const AffineTransform& world) {
    if (color.a == 0 && blend == BlendFunc::alphaNonPremultiplied()) return;
    submitBatch();
    const AffineTransform t = toTarget(world);
    const Vec2 corners[4] = {
        t.apply({rect.getMinX(), rect.getMaxY()}), t.apply({rect.getMaxX(), rect.getMaxY()}),
        t.apply({rect.getMaxX(), rect.getMinY()}), t.apply({rect.getMinX(), rect.getMinY()})};
    if (m_compositor) {
        composeSolidRect(corners, t.b == 0 && t.c == 0, color, blend);
        return;
    }
    SDL_SetRenderDrawBlendMode(m_renderer,
                               static_cast<SDL_BlendMode>(blendModeFor(blend, nullptr)));
    ++m_counts.solids;
    if (t.b == 0 && t.c == 0) {
        // Both edges rounded to whole pixels: SDL truncates a fractional origin and size apart,
        // which leaves a pixel row open between rectangles that meet (a box built of fills).
        const float x0 = std::round(std::fmin(corners[0].x, corners[2].x));
        const float y0 = std::round(std::fmin(corners[0].y, corners[2].y));
        const float x1 = std::round(std::fmax(corners[0].x, corners[2].x));
        const float y1 = std::round(std::fmax(corners[0].y, corners[2].y));
        if (x1 <= x0 || y1 <= y0) return;
        const SDL_FRect box{x0, y0, x1 - x0, y1 - y0};
        SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(m_renderer, &box);
        return;
    }
    fillCorners(corners, color);
}

void SdlRenderer::composeSolidRect(const Vec2 corners[4], bool upright, Color4B color,
                                   BlendFunc blend) {
    ++m_counts.solids;
    if (!upright) {
        m_compositor->fillCorners(corners, color, blend);
        return;
    }
    // Whole pixels, as SDL's fill gets them.
    const int x0 = static_cast<int>(std::round(std::fmin(corners[0].x, corners[2].x)));
    const int y0 = static_cast<int>(std::round(std::fmin(corners[0].y, corners[2].y)));
    const int x1 = static_cast<int>(std::round(std::fmax(corners[0].x, corners[2].x)));
    const int y1 = static_cast<int>(std::round(std::fmax(corners[0].y, corners[2].y)));
    if (x1 > x0 && y1 > y0) m_compositor->fillBox({x0, y0, x1 - x0, y1 - y0}, color, blend);
}

void SdlRenderer::fillCorners(const Vec2 corners[4], Color4B color) {
    const SDL_Color c = sdlColor(color);
    const SDL_Vertex vertices[4] = {{sdlPoint(corners[0]), c, {0, 0}},
                                    {sdlPoint(corners[1]), c, {0, 0}},
                                    {sdlPoint(corners[2]), c, {0, 0}},
                                    {sdlPoint(corners[3]), c, {0, 0}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, nullptr, vertices, 4, kIndices, 6);
}

void SdlRenderer::drawPolyline(const Vec2* points, size_t count, bool closed, Color4B color,
                               const AffineTransform& world) {
    if (!points || count < 2) return;
    submitBatch();
    const AffineTransform t = toTarget(world);
    std::vector<SDL_FPoint> line;
    line.reserve(count + 1);
    for (size_t i = 0; i < count; ++i) line.push_back(sdlPoint(t.apply(points[i])));
    if (closed) line.push_back(line.front());
    ++m_counts.lines;
    if (m_compositor) {
        composeLines(line, color);
        return;
    }
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderDrawLinesF(m_renderer, line.data(), static_cast<int>(line.size()));
}

void SdlRenderer::composeLines(const std::vector<SDL_FPoint>& line, Color4B color) {
    // Lines are few (outlines for looking at a screen), so SDL draws them, into the frame or
    // through a renderer made for the moment over a target's pixels, and at once: the
    // compositor's drawing after them must land on top.
    SDL_Surface* targetPixels =
        m_output.drawnTarget ? m_output.drawnTarget->drawnPixels() : nullptr;
    SDL_Renderer* renderer = targetPixels ? SDL_CreateSoftwareRenderer(targetPixels) : m_renderer;
    if (!renderer) {
        ENGINE_LOG_ERROR("lines into a render target cannot be drawn: %s", SDL_GetError());
        return;
    }
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderDrawLinesF(renderer, line.data(), static_cast<int>(line.size()));
    SDL_RenderFlush(renderer);
    if (targetPixels) SDL_DestroyRenderer(renderer);
}

// --- reading back ------------------------------------------------------------------------------

bool SdlRenderer::saveScreenshot(const std::string& path) {
    submitBatch();
    const PixelBox box = outputBox();
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!picture) {
        ENGINE_LOG_ERROR("screenshot: no memory for %dx%d pixels", box.w, box.h);
        return false;
    }
    const SDL_Rect rect{box.x, box.y, box.w, box.h};
    bool ok = readOutput(rect, picture->pixels, picture->pitch);
    if (!ok) ENGINE_LOG_ERROR("screenshot: the frame cannot be read: %s", SDL_GetError());
    if (ok && IMG_SavePNG(picture, path.c_str()) != 0) {
        ENGINE_LOG_ERROR("screenshot: cannot write '%s': %s", path.c_str(), IMG_GetError());
        ok = false;
    }
    SDL_FreeSurface(picture);
    return ok;
}

Color4B SdlRenderer::readPixel(int x, int y) {
    const Size& frame = m_output.frameSize;
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return {0, 0, 0, 0};
    submitBatch();
    const float s = m_output.scale;
    const SDL_Rect rect{static_cast<int>(m_output.offset.x + (x + 0.5f) * s),
                        static_cast<int>(m_output.offset.y + (frame.height - y - 0.5f) * s), 1, 1};
    uint8_t rgba[4] = {0, 0, 0, 0};
    if (!readOutput(rect, rgba, 4)) {
        ENGINE_LOG_ERROR("readPixel: %s", SDL_GetError());
        return {0, 0, 0, 0};
    }
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

bool SdlRenderer::readOutput(const SDL_Rect& box, void* rgba, int pitch) {
    if (!m_compositor)
        return SDL_RenderReadPixels(m_renderer, &box, SDL_PIXELFORMAT_RGBA32, rgba, pitch) == 0;
    const SDL_Surface* surface = outputSurface();
    if (!surface || box.x < 0 || box.y < 0 || box.x + box.w > surface->w ||
        box.y + box.h > surface->h) {
        SDL_SetError("the box is not inside the drawn pixels");
        return false;
    }
    const auto* first =
        static_cast<const uint8_t*>(surface->pixels) + box.y * surface->pitch + box.x * 4;
    return SDL_ConvertPixels(box.w, box.h, surface->format->format, first, surface->pitch,
                             SDL_PIXELFORMAT_RGBA32, rgba, pitch) == 0;
}

}  // namespace engine
