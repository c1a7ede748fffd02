#pragma once

#include <SDL.h>

#include <vector>

#include "engine/base/Assert.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Textured quads waiting to reach SDL as one triangle list. Consecutive quads of one texture
// and blend mode need only one SDL_RenderGeometry call between them, which costs SDL far less
// per quad than a call each. Whoever draws anything else first submits the batch, so the
// order of the frame is kept.
class QuadBatch {
public:
    QuadBatch() = default;
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Room for one more quad of this texture and blend mode after the quads queued: its four
    // corners to fill in, target pixels and texture coordinates, clockwise from the top-left
    // of the picture. Written in place, the corners are not copied again. Null when the batch
    // is empty or holds quads of another texture or mode: the caller then submits it and
    // starts the next. `texture` is never null, so an empty batch, which holds none, never
    // matches it.
    SDL_Vertex* extend(const Texture2D* texture, int blendMode) {
        if (texture != m_texture.get() || blendMode != m_blendMode) return nullptr;
        return takeQuad();
    }
    // extend in two steps, for a quad of the texture the batch holds that fits the storage as
    // it is, inline with no call for a caller that keeps nothing across one: whether it joins
    // (the blend mode is the batch's and there is room), then its corners. Apart, so that the
    // corners need no test for null.
    bool hasRoomFor(int blendMode) const { return blendMode == m_blendMode && m_end - m_next >= 4; }
    SDL_Vertex* takeInRoom() {
        SDL_Vertex* corners = m_next;
        m_next += 4;
        return corners;
    }
    // Starts the emptied batch with one quad of `texture`, for `device` (the texture's device
    // texture, already set to the blend mode): its corners, as extend gives them. Out of line:
    // it runs once a batch, and its check, inline, would put a stack guard on every quad.
    SDL_Vertex* start(Texture2D& texture, SDL_Texture* device, int blendMode);
    // Hands the queued quads to SDL on `renderer` and empties the batch.
    void submit(SDL_Renderer* renderer);
    bool empty() const { return m_next == m_vertices.data(); }
    // Whether the queued quads are of `texture` (never, for an empty batch and a texture).
    bool holds(const Texture2D* texture) const { return texture == m_texture.get(); }

private:
    // The next quad's four corners, at the end of the queued ones.
    SDL_Vertex* takeQuad() {
        if (m_end - m_next < 4) grow();
        SDL_Vertex* corners = m_next;
        m_next += 4;
        return corners;
    }
    // Doubles the storage for corners, keeping the queued ones.
    void grow();
    size_t cornersQueued() const { return static_cast<size_t>(m_next - m_vertices.data()); }

    // Held, not borrowed: a texture released while its quads wait must outlive them. Its
    // device texture is looked up at submission, so one replaced meanwhile is not left dangling.
    RefPtr<Texture2D> m_texture;
    SDL_Texture* m_device = nullptr;
    int m_blendMode = 0;
    // Storage that only grows: the corners before m_next are the queued quads. Pointers
    // apart from the vector's size, so that queueing a quad is a compare and a step, not a
    // library call or a multiplication.
    std::vector<SDL_Vertex> m_vertices;
    SDL_Vertex* m_next = nullptr;
    SDL_Vertex* m_end = nullptr;
    // Two triangles per quad, 0 1 2 and 0 2 3 of its corners; grows with the longest batch.
    std::vector<int> m_indices;
};

}  // namespace engine
