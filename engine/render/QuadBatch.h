#pragma once

#include <SDL.h>

#include <vector>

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

    // True when a quad of this texture and blend mode can join the quads already queued.
    bool accepts(const Texture2D* texture, int blendMode) const {
        return m_used == 0 || (texture == m_texture.get() && blendMode == m_blendMode);
    }
    // Makes room for one quad and gives its four corners to fill in: target pixels and texture
    // coordinates, clockwise from the top-left of the picture, for `device` (the texture's
    // device texture, already set to the blend mode). Written in place, the corners are not
    // copied again. The caller submits a batch that does not accept the quad first.
    SDL_Vertex* add(Texture2D& texture, SDL_Texture* device, int blendMode) {
        if (m_used == 0) {
            m_texture = &texture;
            m_device = device;
            m_blendMode = blendMode;
        }
        if (m_used + 4 > m_room) grow();
        SDL_Vertex* corners = m_vertices.data() + m_used;
        m_used += 4;
        return corners;
    }
    // Hands the queued quads to SDL on `renderer` and empties the batch.
    void submit(SDL_Renderer* renderer);
    bool empty() const { return m_used == 0; }

private:
    // Held, not borrowed: a texture released while its quads wait must outlive them. Its
    // device texture is looked up at submission, so one replaced meanwhile is not left dangling.
    RefPtr<Texture2D> m_texture;
    SDL_Texture* m_device = nullptr;
    int m_blendMode = 0;
    // Doubles the storage for corners.
    void grow();

    // Storage that only grows: the first m_used corners are the queued quads. Kept apart
    // from the vector's size so that queueing a quad is a bounds check, not a library call;
    // m_room is the size itself, since working it out of the vector takes a division.
    std::vector<SDL_Vertex> m_vertices;
    size_t m_used = 0;
    size_t m_room = 0;
    // Two triangles per quad, 0 1 2 and 0 2 3 of its corners; grows with the longest batch.
    std::vector<int> m_indices;
};

}  // namespace engine
