#pragma once

#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

// A frame as a game without our engine would draw it with raw SDL2: the engine's scene is drawn
// once into a recording of its pictures (the same textures, regions, corners, colours and blends
// in target pixels), which RawSdlFrame then draws on SDL's software renderer with SDL's own
// calls, the way a hand-written SDL game would: upright pictures as SDL_RenderCopyF, blocky
// turned ones as SDL_RenderCopyExF, smooth turned and sheared ones as SDL_RenderGeometry (the
// cheaper of the two for them on SDL's software renderer), one call for a run of one texture.

// One thing the frame draws, in target pixels (origin top-left, y down).
struct RawDrawing {
    enum class Kind { Quad, Solid, Lines, Clear, PushTarget, PopTarget };
    Kind kind = Kind::Quad;
    engine::RefPtr<engine::Texture2D> texture;  // a quad's picture, or the target pushed
    SDL_Rect source{};
    // A quad's or a solid's corner and edges, or a line's points.
    engine::Vec2 origin, across, down;
    std::vector<SDL_FPoint> points;
    engine::Color4B color;
    engine::BlendFunc blend;
};

// Records what the scene draws instead of drawing it.
class RawFrameRecorder final : public engine::Renderer {
public:
    explicit RawFrameRecorder(engine::Size frame) : m_frame(frame) {}

    // Forgets what was recorded; what is drawn from here on is the next recording (a frame
    // and whatever is drawn into targets before it).
    void start() {
        m_drawings.clear();
        m_targets.clear();
    }
    const std::vector<RawDrawing>& drawings() const { return m_drawings; }

    engine::Size outputSize() const override { return m_frame; }
    void beginFrame(engine::Color4B clearColor) override;
    void endFrame() override {}
    void drawQuad(const engine::TexturedQuad& quad, const engine::AffineTransform& world) override;
    void drawSolidRect(const engine::Rect& rect, engine::Color4B color, engine::BlendFunc blend,
                       const engine::AffineTransform& world) override;
    void drawPolyline(const engine::Vec2* points, size_t count, bool closed, engine::Color4B color,
                      const engine::AffineTransform& world) override;
    bool pushRenderTarget(engine::Texture2D& target) override;
    void popRenderTarget() override;
    void clear(engine::Color4B color) override;
    // Textures are made as the recording is drawn.
    void prepareTexture(engine::Texture2D&) override {}

private:
    // Output points (y up) to the current target's pixels (y down).
    engine::AffineTransform toTarget(const engine::AffineTransform& world) const;

    engine::Size m_frame;
    std::vector<engine::Size> m_targets;  // heights of the pushed targets
    std::vector<RawDrawing> m_drawings;
};

// SDL's software renderer on a memory picture, drawing recordings.
class RawSdlFrame {
public:
    RawSdlFrame(int width, int height);
    ~RawSdlFrame();
    RawSdlFrame(const RawSdlFrame&) = delete;
    RawSdlFrame& operator=(const RawSdlFrame&) = delete;

    bool ready() const { return m_renderer != nullptr; }
    // Draws the recording and waits until its pixels are down.
    void draw(const std::vector<RawDrawing>& drawings);
    // The picture drawn last, for looking at.
    bool save(const char* path) const;

private:
    SDL_Texture* textureFor(engine::Texture2D& texture);
    void drawQuad(const RawDrawing& quad);
    void drawSolid(const RawDrawing& solid);
    void flushGeometry();

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    struct Made {
        // Held, so no other texture comes to live at its address while it is known here.
        engine::RefPtr<engine::Texture2D> owner;
        uint64_t pixelVersion = 0;
        SDL_Texture* texture = nullptr;
    };
    std::unordered_map<const engine::Texture2D*, Made> m_textures;
    std::vector<SDL_Texture*> m_targets;
    // Triangles waiting for one call: a run of quads of one texture and blend.
    SDL_Texture* m_geometryTexture = nullptr;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};
