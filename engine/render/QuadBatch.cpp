#include "engine/render/QuadBatch.h"

#include <algorithm>

namespace engine {

SDL_Vertex* QuadBatch::start(Texture2D& texture, SDL_Texture* device, int blendMode) {
    ENGINE_ASSERT(empty(), "a batch starts empty; submit it first");
    m_texture = &texture;
    m_device = device;
    m_blendMode = blendMode;
    return takeQuad();
}

void QuadBatch::grow() {
    const size_t queued = cornersQueued();
    m_vertices.resize(std::max<size_t>(64, m_vertices.size() * 2));
    m_next = m_vertices.data() + queued;
    m_end = m_vertices.data() + m_vertices.size();
}

void QuadBatch::submit(SDL_Renderer* renderer) {
    if (empty()) return;
    const int corners = static_cast<int>(cornersQueued());
    const int quads = corners / 4;
    for (int i = static_cast<int>(m_indices.size() / 6); i < quads; ++i)
        for (int corner : {0, 1, 2, 0, 2, 3}) m_indices.push_back(i * 4 + corner);
    if (SDL_Texture* device = m_texture->deviceTexture(renderer)) {
        // The colours ride on the vertices, so only the blend mode matters; a device texture
        // made anew since the quads were queued has not been given it yet.
        if (device != m_device) {
            SDL_SetTextureBlendMode(device, static_cast<SDL_BlendMode>(m_blendMode));
            m_texture->deviceModulation() = {};
        }
        SDL_RenderGeometry(renderer, device, m_vertices.data(), corners, m_indices.data(),
                           quads * 6);
    }
    m_next = m_vertices.data();
    m_texture = nullptr;
    m_device = nullptr;
}

}  // namespace engine
