#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// A picture the renderer can draw. It keeps its pixels and makes the renderer's device texture
// from them on first use, so pictures load with or without a renderer attached and survive a
// renderer being replaced. Sizes in points divide the pixels by the director's content scale
// factor.
class Texture2D : public Ref {
public:
    // Takes ownership of the surface; null when there is none.
    [[nodiscard]] static RefPtr<Texture2D> createWithSurface(SDL_Surface* surface,
                                                             bool premultipliedAlpha = false);
    // An empty picture that can be drawn into (see Renderer::pushRenderTarget).
    [[nodiscard]] static RefPtr<Texture2D> createRenderTarget(int pixelsWide, int pixelsHigh);
    ~Texture2D() override;
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    Size getContentSizeInPixels() const;
    Size getContentSize() const;
    bool hasPremultipliedAlpha() const { return m_premultipliedAlpha; }
    bool isRenderTarget() const { return m_renderTarget; }
    // True when every pixel is fully opaque (no alpha channel, or none below 255), found once
    // when the pixels arrive. Such a picture drawn at full opacity over anything looks the same
    // blended or not, so the renderer can skip the blend. Render targets never are: what is
    // drawn into them is not known here.
    bool isOpaque() const { return m_opaque; }

    // Smooth (linear) or blocky (nearest) sampling when drawn scaled.
    void setAntiAliasTexParameters() { setSmooth(true); }
    void setAliasTexParameters() { setSmooth(false); }
    bool isAntiAliased() const { return m_smooth; }

    // New pixels for the same texture, so everything showing it shows them (a reload, or a
    // label drawing new text). Takes ownership of the surface; null is ignored.
    void setPixels(SDL_Surface* surface, bool premultipliedAlpha = false);
    // True while the texture has pixels or a device texture to draw.
    bool isDrawable() const;
    // The pixels as they arrived (null for a render target), for work done on them on the CPU.
    const SDL_Surface* getPixels() const { return m_pixels; }
    // Names the pixels the texture holds: a new number, never given to any other texture or
    // pixels before, with every setPixels. What is made from the pixels elsewhere is keyed on
    // it, so neither new pixels nor another texture at the same address ever find it. 0 while
    // there are none.
    uint64_t getPixelVersion() const { return m_pixelVersion; }

    // For drawing on the CPU: the pixels multiplied by their alpha, as 32-bit ARGB
    // (SDL_PIXELFORMAT_ARGB8888), made on first use and kept until the pixels change. For a
    // render target drawn on the CPU, what was drawn into it. Null (logged once) when there are
    // none or they cannot be converted.
    const SDL_Surface* premultipliedPixels();
    // For a render target drawn into on the CPU: its pixels as a blend leaves them, 32-bit
    // ARGB, clear at first. Read as straight alpha when the target is drawn, as a device
    // target's are. Null for any other texture, or without memory.
    SDL_Surface* drawnPixels();
    // Something was drawn into drawnPixels since the last premultipliedPixels.
    void drawnPixelsChanged();

    // The device texture on `renderer`, made from the pixels on first use; null (logged once)
    // when it cannot be made.
    SDL_Texture* deviceTexture(SDL_Renderer* renderer) {
        // Inline: asked once per quad drawn.
        if (m_device && m_deviceOwner == renderer) return m_device;
        return upload(renderer) ? m_device : nullptr;
    }
    // The renderer is going away and takes its device textures with it: every texture made on
    // it forgets its own, to be made again from the pixels on the next renderer. (What was
    // drawn into a render target lives only on the device and is lost with it.)
    static void forgetDeviceTextures(SDL_Renderer* renderer);

    // The colour, alpha and blend mode last set on the device texture, so a renderer drawing
    // many quads of one texture in one style sets them once. Unknown again with every new
    // device texture.
    struct DeviceModulation {
        bool known = false;
        Color4B color;
        int blendMode = 0;
    };
    DeviceModulation& deviceModulation() { return m_modulation; }

private:
    Texture2D();
    void setSmooth(bool smooth);
    void applyScaleMode();
    void dropDeviceTexture();
    void dropPixels();
    void dropPremultiplied();
    bool upload(SDL_Renderer* renderer);

    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    bool m_premultipliedAlpha = false;
    bool m_renderTarget = false;
    bool m_opaque = false;
    bool m_smooth = true;
    bool m_failureLogged = false;
    SDL_Surface* m_pixels = nullptr;
    uint64_t m_pixelVersion = 0;
    SDL_Surface* m_premultiplied = nullptr;
    SDL_Surface* m_drawn = nullptr;  // a render target's, drawn on the CPU
    SDL_Texture* m_device = nullptr;
    SDL_Renderer* m_deviceOwner = nullptr;
    DeviceModulation m_modulation;
};

}  // namespace engine
