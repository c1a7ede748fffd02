#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/render/Texture2D.h"

namespace engine {

// Regions of textures turned ahead of drawing, as device textures of one renderer, by angle
// bucket: a quad that may be drawn at a nearby angle then goes as a plain scaled copy of one of
// them, which the software renderer draws several times faster than a turned copy or triangles.
// Bounded by bytes: past the cap the least recently used pictures go. Entries are keyed on the
// texture's pixel version, so new pixels, or another texture where a freed one lived, never
// find an old picture (the old ones age out).
class TurnedPictureCache {
public:
    static constexpr size_t kDefaultByteCap = size_t{32} << 20;
    // Whole degrees: at the largest particle sizes a degree moves a corner about a pixel.
    static constexpr int kBucketsPerTurn = 360;

    // Without a renderer the pictures stay on the CPU, premultiplied, for a compositor.
    explicit TurnedPictureCache(SDL_Renderer* renderer, size_t byteCap = kDefaultByteCap);
    ~TurnedPictureCache();
    TurnedPictureCache(const TurnedPictureCache&) = delete;
    TurnedPictureCache& operator=(const TurnedPictureCache&) = delete;

    // The bucket nearest a clockwise turn in degrees, any number of turns, and its angle.
    static int bucketOf(double degrees);
    static double angleOf(int bucket);

    struct Picture {
        SDL_Texture* device = nullptr;
        // On the CPU instead: 32-bit ARGB multiplied by alpha.
        SDL_Surface* pixels = nullptr;
        int w = 0, h = 0;  // pixels
        bool made() const { return device || pixels; }
        // What was last set on the device texture, as Texture2D keeps it for its own.
        Texture2D::DeviceModulation modulation;
    };
    // `region` of the texture's pixels turned by the bucket's angle, made on first use. Null
    // when it cannot be made (a render target, no pixels, a region outside them, a picture
    // larger than the cap); such a miss is remembered too, so it costs one look-up a quad.
    Picture* find(const Texture2D& texture, const SDL_Rect& region, int bucket);

    // Lets every picture go; the renderer does it before SDL takes its textures with it.
    void clear();

    size_t size() const { return m_entries.size(); }
    size_t bytes() const { return m_bytes; }
    // How many pictures were turned so far, for tests.
    size_t madeCount() const { return m_made; }

private:
    struct Key {
        uint64_t pixelVersion;
        int x, y, w, h;
        int bucket;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        Picture picture;
        size_t bytes;
    };
    using Entries = std::list<Entry>;

    Picture* make(const Texture2D& texture, const Key& key);
    void evictFor(size_t bytes);
    void drop(Entries::iterator entry);

    SDL_Renderer* m_renderer;
    size_t m_byteCap;
    size_t m_bytes = 0;
    size_t m_made = 0;
    // Most recently used first.
    Entries m_entries;
    std::unordered_map<Key, Entries::iterator, KeyHash> m_index;
};

}  // namespace engine
