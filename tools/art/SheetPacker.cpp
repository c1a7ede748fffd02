#include "SheetPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/Log.h"

namespace art {

namespace {

// One flat stretch of the skyline: [x, x + width) is filled down to y (y grows downwards).
struct Segment {
    int x;
    int y;
    int width;
};

class Skyline {
public:
    explicit Skyline(int width) : m_width(width), m_segments{{0, 0, width}} {}

    // The lowest top-left spot for a w x h box, leftmost among equals; nothing when w is wider
    // than the skyline.
    std::optional<PixelRect> find(int w, int h) const {
        std::optional<PixelRect> best;
        for (size_t i = 0; i < m_segments.size(); ++i) {
            int x = m_segments[i].x;
            if (x + w > m_width) break;
            int y = restingHeight(i, w);
            if (!best || y < best->y) best = PixelRect{x, y, w, h};
        }
        return best;
    }

    // Raises the skyline to the bottom of a box just placed on it.
    void place(const PixelRect& r) {
        std::vector<Segment> next;
        next.reserve(m_segments.size() + 2);
        for (const Segment& s : m_segments) {
            int end = s.x + s.width;
            if (s.x < r.x) next.push_back({s.x, s.y, std::min(end, r.x) - s.x});
            if (r.x == std::clamp(r.x, s.x, end - 1)) next.push_back({r.x, r.bottom(), r.width});
            if (end > r.right()) {
                int from = std::max(s.x, r.right());
                next.push_back({from, s.y, end - from});
            }
        }
        m_segments.clear();
        for (const Segment& s : next) {
            if (!m_segments.empty() && m_segments.back().y == s.y)
                m_segments.back().width += s.width;
            else
                m_segments.push_back(s);
        }
    }

private:
    // How far down a box of width w starting at segment i rests: the deepest filled point
    // across the segments it spans.
    int restingHeight(size_t i, int w) const {
        int y = 0;
        int end = m_segments[i].x + w;
        for (size_t j = i; j < m_segments.size() && m_segments[j].x < end; ++j)
            y = std::max(y, m_segments[j].y);
        return y;
    }

    int m_width;
    std::vector<Segment> m_segments;
};

// Packs every frame, padded, into a bin `binWidth` wide; nothing when one does not fit.
std::optional<PackedSheet> packInWidth(const std::vector<PixelSize>& frames,
                                       const std::vector<size_t>& order, int padding,
                                       int binWidth) {
    Skyline skyline(binWidth + padding);
    PackedSheet sheet;
    sheet.placements.resize(frames.size());
    for (size_t i : order) {
        auto spot = skyline.find(frames[i].width + padding, frames[i].height + padding);
        if (!spot) return std::nullopt;
        skyline.place(*spot);
        sheet.placements[i] = {spot->x, spot->y, frames[i].width, frames[i].height};
        sheet.size.width = std::max(sheet.size.width, spot->x + frames[i].width);
        sheet.size.height = std::max(sheet.size.height, spot->y + frames[i].height);
    }
    return sheet;
}

bool better(const PackedSheet& a, const PackedSheet& b) {
    long areaA = static_cast<long>(a.size.width) * a.size.height;
    long areaB = static_cast<long>(b.size.width) * b.size.height;
    if (areaA != areaB) return areaA < areaB;
    // Equal areas: the squarer sheet, which keeps textures well inside size limits.
    return std::abs(a.size.width - a.size.height) < std::abs(b.size.width - b.size.height);
}

}  // namespace

std::optional<PackedSheet> SheetPacker::pack(const std::vector<PixelSize>& frames, int padding,
                                             int maxSide) {
    if (frames.empty()) {
        ENGINE_LOG_ERROR("sheet packer: no frames to pack");
        return std::nullopt;
    }
    long area = 0;
    int widest = 0;
    for (const PixelSize& f : frames) {
        if (f.width <= 0 || f.height <= 0) {
            ENGINE_LOG_ERROR("sheet packer: a frame of %dx%d has no area", f.width, f.height);
            return std::nullopt;
        }
        widest = std::max(widest, f.width);
        area += static_cast<long>(f.width + padding) * (f.height + padding);
    }
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (frames[a].height != frames[b].height) return frames[a].height > frames[b].height;
        return frames[a].width > frames[b].width;
    });

    // Widths from the widest frame (or the square root of the area) up to the limit, in steps
    // fine enough to find a tight sheet and few enough to stay quick for large sheets.
    int first = std::max(widest, static_cast<int>(std::sqrt(static_cast<double>(area))) / 2);
    first = std::min(first, maxSide);
    int step = std::max(8, (maxSide - first) / 256);
    std::optional<PackedSheet> best;
    // The limit itself is always tried last, so frames that only fit at the limit still pack.
    for (int w = first;; w = std::min(w + step, maxSide)) {
        auto sheet = packInWidth(frames, order, padding, w);
        if (sheet && sheet->size.height <= maxSide && (!best || better(*sheet, *best)))
            best = std::move(sheet);
        // Wider bins only help while the sheet is taller than it is wide.
        if (w == maxSide || (best && best->size.height < w / 2)) break;
    }
    if (!best) {
        ENGINE_LOG_ERROR("sheet packer: %zu frames do not fit in %dx%d", frames.size(), maxSide,
                         maxSide);
    }
    return best;
}

}  // namespace art
