#include "engine/render/QuadBatch.h"

namespace engine {

void QuadBatch::add(Texture2D& texture, SDL_Texture* device, int blendMode,
                    const SDL_Vertex corners[4]) {
    if (m_vertices.empty()) {
        m_texture = &texture;
        m_device = device;
        m_blendMode = blendMode;
    }
    m_vertices.insert(m_vertices.end(), corners, corners + 4);
}

void QuadBatch::submit(SDL_Renderer* renderer) {
    if (m_vertices.empty()) return;
    const int quads = static_cast<int>(m_vertices.size() / 4);
    for (int i = static_cast<int>(m_indices.size() / 6); i < quads; ++i)
        for (int corner : {0, 1, 2, 0, 2, 3}) m_indices.push_back(i * 4 + corner);
    if (SDL_Texture* device = m_texture->deviceTexture(renderer)) {
        // The colours ride on the vertices, so only the blend mode matters; a device texture
        // made anew since the quads were queued has not been given it yet.
        if (device != m_device) {
            SDL_SetTextureBlendMode(device, static_cast<SDL_BlendMode>(m_blendMode));
            m_texture->deviceModulation() = {};
        }
        SDL_RenderGeometry(renderer, device, m_vertices.data(), static_cast<int>(m_vertices.size()),
                           m_indices.data(), quads * 6);
    }
    m_vertices.clear();
    m_texture = nullptr;
    m_device = nullptr;
}

}  // namespace engine
