/*
 * Answers requests for turned regions from an index into a list kept in order of use, and makes
 * the pictures that are not there yet. find() builds a key from the pixel version, region and
 * bucket; a hit moves to the front of the list, a miss goes to make(), which turns the region,
 * evicts from the back and stores the result. The list, the index and the byte total describe the
 * same entries, so make() and drop() change all three together.
 */
#include "engine/render/TurnedPictureCache.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/PremultipliedPixels.h"
#include "engine/render/TurnedPicture.h"

namespace engine {

namespace {
// What a remembered miss counts against the cap, so that misses are bounded too.
constexpr size_t kMissBytes = 64;
}  // namespace

TurnedPictureCache::TurnedPictureCache(SDL_Renderer* renderer, size_t byteCap)
    : m_renderer(renderer), m_byteCap(byteCap) {}

TurnedPictureCache::~TurnedPictureCache() {
    clear();
}

void TurnedPictureCache::clear() {
    while (!m_entries.empty()) drop(m_entries.begin());
}

int TurnedPictureCache::bucketOf(double degrees) {
    // Negative angles and full turns fold into 0 to 359: -90 rounds to -90 and wraps to 270, while
    // 359.6 rounds to 360 and comes out as 0.
    const double bucket = std::round(degrees * kBucketsPerTurn / 360.0);
    const double wrapped = std::fmod(bucket, kBucketsPerTurn);
    return static_cast<int>(wrapped < 0 ? wrapped + kBucketsPerTurn : wrapped);
}

double TurnedPictureCache::angleOf(int bucket) {
    return bucket * 360.0 / kBucketsPerTurn;
}

size_t TurnedPictureCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<uint64_t>{}(k.pixelVersion);
    for (int part : {k.x, k.y, k.w, k.h, k.bucket}) h = h * 1000003u ^ std::hash<int>{}(part);
    return h;
}

TurnedPictureCache::Picture* TurnedPictureCache::find(const Texture2D& texture,
                                                      const SDL_Rect& region, int bucket) {
    const Key key{texture.getPixelVersion(), region.x, region.y, region.w, region.h, bucket};
    if (auto it = m_index.find(key); it != m_index.end()) {
        // Splicing moves the list node without copying it, so the iterator held in the index stays
        // valid.
        m_entries.splice(m_entries.begin(), m_entries, it->second);
        Picture& picture = it->second->picture;
        return picture.made() ? &picture : nullptr;
    }
    return make(texture, key);
}

TurnedPictureCache::Picture* TurnedPictureCache::make(const Texture2D& texture, const Key& key) {
    Picture picture;
    const SDL_Surface* pixels = texture.getPixels();
    if (key.pixelVersion != 0 && pixels) {
        const SDL_Rect region{key.x, key.y, key.w, key.h};
        SDL_Surface* turned =
            turnPicture(*pixels, region, angleOf(key.bucket), texture.hasPremultipliedAlpha());
        const size_t bytes = turned ? static_cast<size_t>(turned->w) * turned->h * 4 : 0;
        // The cap is checked before anything is uploaded or converted: a picture larger than the
        // whole cache would push out the rest and still not fit.
        if (turned && bytes <= m_byteCap && !m_renderer) {
            picture.pixels = premultipliedArgb(*turned, texture.hasPremultipliedAlpha());
            picture.w = turned->w;
            picture.h = turned->h;
        } else if (turned && bytes <= m_byteCap) {
            picture.device = SDL_CreateTextureFromSurface(m_renderer, turned);
            if (!picture.device)
                ENGINE_LOG_ERROR("turned picture of %dx%d pixels cannot be drawn: %s", turned->w,
                                 turned->h, SDL_GetError());
            picture.w = turned->w;
            picture.h = turned->h;
        }
        if (turned) SDL_FreeSurface(turned);
        if (picture.device) SDL_SetTextureScaleMode(picture.device, SDL_ScaleModeLinear);
        if (picture.made()) ++m_made;
    }
    const size_t bytes =
        picture.made() ? static_cast<size_t>(picture.w) * picture.h * 4 : kMissBytes;
    // Room is made before the new entry goes in, so the entry about to be returned cannot be the
    // one evicted.
    evictFor(bytes);
    m_entries.push_front({key, picture, bytes});
    m_index.emplace(key, m_entries.begin());
    m_bytes += bytes;
    return picture.made() ? &m_entries.front().picture : nullptr;
}

void TurnedPictureCache::evictFor(size_t bytes) {
    while (!m_entries.empty() && m_bytes + bytes > m_byteCap) drop(std::prev(m_entries.end()));
}

void TurnedPictureCache::drop(Entries::iterator entry) {
    // SDL sends what is queued with a texture before it lets the texture go.
    if (entry->picture.device) SDL_DestroyTexture(entry->picture.device);
    if (entry->picture.pixels) SDL_FreeSurface(entry->picture.pixels);
    m_bytes -= entry->bytes;
    // The key is read from the entry itself, so the index has to be cleared before the list node
    // is erased.
    m_index.erase(entry->key);
    m_entries.erase(entry);
}

}  // namespace engine
