#include "engine/render/Texture2D.h"

#include <SDL.h>

#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/PremultipliedPixels.h"

namespace engine {

namespace {
// Every live texture, so a renderer that goes away can take back its device textures before
// SDL frees them under our feet.
std::unordered_set<Texture2D*>& liveTextures() {
    // Created on first use, so a texture built during static initialisation finds the set ready.
    static std::unordered_set<Texture2D*> textures;
    return textures;
}

// Whether no pixel of the surface lets anything behind it show through. Unusual layouts (a
// colour key, bit depths without a plain alpha mask) count as see-through: a wrong "opaque"
// would draw black where the picture is meant to be clear.
bool everyPixelOpaque(SDL_Surface* surface) {
    // A surface that must be locked may not have its pixels read directly, so it gets the cautious
    // answer too.
    if (SDL_HasColorKey(surface) || SDL_MUSTLOCK(surface)) return false;
    const SDL_PixelFormat* format = surface->format;
    if (format->palette) {
        if (format->BitsPerPixel != 8) return false;
        // Only the entries a pixel uses matter, but palettes are small and usually all used.
        for (int i = 0; i < format->palette->ncolors; ++i)
            if (format->palette->colors[i].a != 255) return false;
        return true;
    }
    const Uint32 alpha = format->Amask;
    // Without an alpha mask the pixels have no alpha channel, so nothing can show through.
    if (alpha == 0) return true;
    const int bytes = format->BytesPerPixel;
    if (bytes != 2 && bytes != 4) return false;
    for (int y = 0; y < surface->h; ++y) {
        // Rows are pitch bytes apart, which can exceed width times pixel size because of padding.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        if (bytes == 4) {
            // All alpha bits must be set. With a mask of 0xFF000000, the pixel 0x80112233 leaves
            // 0x80000000, which differs from the mask, so the picture is not opaque.
            const auto* pixels = reinterpret_cast<const Uint32*>(row);
            for (int x = 0; x < surface->w; ++x)
                if ((pixels[x] & alpha) != alpha) return false;
        } else {
            const auto* pixels = reinterpret_cast<const Uint16*>(row);
            for (int x = 0; x < surface->w; ++x)
                if ((pixels[x] & alpha) != alpha) return false;
        }
    }
    return true;
}

uint64_t nextPixelVersion() {
    // The counter is shared by all textures, so two surfaces never get the same number even in
    // different textures. It starts at 1, leaving 0 for a texture without pixels.
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

Texture2D::Texture2D() {
    liveTextures().insert(this);
}

Texture2D::~Texture2D() {
    liveTextures().erase(this);
    dropDeviceTexture();
    dropPixels();
    if (m_drawn) SDL_FreeSurface(m_drawn);
}

RefPtr<Texture2D> Texture2D::createWithSurface(SDL_Surface* surface, bool premultipliedAlpha) {
    if (!surface) return nullptr;
    RefPtr<Texture2D> texture(new Texture2D());
    // The texture takes over the surface and frees it later, so the caller must not free it.
    texture->setPixels(surface, premultipliedAlpha);
    return texture;
}

RefPtr<Texture2D> Texture2D::createRenderTarget(int pixelsWide, int pixelsHigh) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        ENGINE_LOG_WARN("render target of %dx%d pixels refused", pixelsWide, pixelsHigh);
        return nullptr;
    }
    RefPtr<Texture2D> texture(new Texture2D());
    // No device texture exists yet; the size is kept for upload to create one.
    texture->m_renderTarget = true;
    texture->m_pixelsWide = pixelsWide;
    texture->m_pixelsHigh = pixelsHigh;
    return texture;
}

Size Texture2D::getContentSizeInPixels() const {
    return {static_cast<float>(m_pixelsWide), static_cast<float>(m_pixelsHigh)};
}

Size Texture2D::getContentSize() const {
    return getContentSizeInPixels() / Director::getInstance()->getContentScaleFactor();
}

void Texture2D::setSmooth(bool smooth) {
    m_smooth = smooth;
    applyScaleMode();
}

void Texture2D::applyScaleMode() {
    if (m_device)
        SDL_SetTextureScaleMode(m_device, m_smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void Texture2D::setPixels(SDL_Surface* surface, bool premultipliedAlpha) {
    // A null surface leaves the present picture as it is.
    if (!surface) return;
    // The old device texture shows the old picture, so it goes along with the old surface; the new
    // one appears at the next upload.
    dropDeviceTexture();
    dropPixels();
    m_pixels = surface;
    m_pixelVersion = nextPixelVersion();
    m_pixelsWide = surface->w;
    m_pixelsHigh = surface->h;
    m_premultipliedAlpha = premultipliedAlpha;
    // Clearing this turns a former render target into an ordinary picture, so upload takes the
    // surface branch.
    m_renderTarget = false;
    m_opaque = everyPixelOpaque(surface);
    m_failureLogged = false;
}

bool Texture2D::isDrawable() const {
    // This says there is something to draw or upload, not that an upload will succeed.
    return m_device || m_pixels || m_renderTarget;
}

bool Texture2D::upload(SDL_Renderer* renderer) {
    if (!renderer) return false;
    SDL_Texture* made = nullptr;
    if (m_renderTarget) {
        // What was drawn into a target lives only in its device texture, so a newly made one
        // starts without it.
        made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                 m_pixelsWide, m_pixelsHigh);
    } else if (m_pixels) {
        made = SDL_CreateTextureFromSurface(renderer, m_pixels);
    }
    if (!made) {
        if (!m_failureLogged)
            ENGINE_LOG_ERROR("texture of %dx%d pixels cannot be drawn: %s", m_pixelsWide,
                             m_pixelsHigh,
                             m_pixels || m_renderTarget ? SDL_GetError() : "no pixels");
        // Further failures stay silent until setPixels supplies a new picture and clears the flag.
        m_failureLogged = true;
        return false;
    }
    // The old device texture is released only once its replacement exists, so a failed upload
    // leaves it in place.
    dropDeviceTexture();
    m_device = made;
    m_deviceOwner = renderer;
    m_modulation = {};
    // SDL keeps the scale mode per texture, so a choice made before the upload, or on the old
    // device texture, has to be applied to this one.
    applyScaleMode();
    return true;
}

void Texture2D::dropDeviceTexture() {
    if (m_device) SDL_DestroyTexture(m_device);
    // Clearing both pointers makes a repeated call harmless and stops the texture from matching
    // its former renderer.
    m_device = nullptr;
    m_deviceOwner = nullptr;
}

void Texture2D::dropPixels() {
    dropPremultiplied();
    if (m_pixels) SDL_FreeSurface(m_pixels);
    m_pixels = nullptr;
    m_pixelVersion = 0;
}

void Texture2D::dropPremultiplied() {
    if (m_premultiplied) SDL_FreeSurface(m_premultiplied);
    m_premultiplied = nullptr;
}

const SDL_Surface* Texture2D::premultipliedPixels() {
    if (m_premultiplied) return m_premultiplied;
    const SDL_Surface* from = m_renderTarget ? m_drawn : m_pixels;
    if (!from) return nullptr;
    // A render target's pixels are read as straight alpha, as SDL reads a device target's.
    // Opaque pixels are their own premultiplied form: only converted, which halves the cost of
    // the full-screen backgrounds the first screens show.
    const bool asTheyAre = !m_renderTarget && (m_premultipliedAlpha || m_opaque);
    SDL_Surface* made = premultipliedArgb(*from, asTheyAre);
    if (!made) {
        if (!m_failureLogged)
            ENGINE_LOG_ERROR("texture of %dx%d pixels cannot be drawn on the CPU: %s", from->w,
                             from->h, SDL_GetError());
        m_failureLogged = true;
        return nullptr;
    }
    m_premultiplied = made;
    return made;
}

SDL_Surface* Texture2D::drawnPixels() {
    if (!m_renderTarget) return nullptr;
    if (!m_drawn) {
        // Made cleared: a target is transparent until something is drawn into it.
        m_drawn = SDL_CreateRGBSurfaceWithFormat(0, m_pixelsWide, m_pixelsHigh, 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
        if (!m_drawn)
            ENGINE_LOG_ERROR("render target of %dx%d pixels: no memory: %s", m_pixelsWide,
                             m_pixelsHigh, SDL_GetError());
    }
    return m_drawn;
}

void Texture2D::drawnPixelsChanged() {
    dropPremultiplied();
}

void Texture2D::forgetDeviceTextures(SDL_Renderer* renderer) {
    for (Texture2D* texture : liveTextures()) {
        if (texture->m_deviceOwner != renderer) continue;
        // The surface is untouched, so the texture can be uploaded again. The set itself does not
        // change here, which keeps the loop valid.
        texture->dropDeviceTexture();
    }
}

}  // namespace engine
