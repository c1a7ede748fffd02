#include "TrimmedFrame.h"

namespace art {

namespace {

// The smallest box holding every pixel with some alpha; width 0 when there is none.
PixelRect opaqueBounds(const Image& picture) {
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.alpha(x, y) == 0) continue;
            if (x < left) left = x;
            if (x > right) right = x;
            if (y < top) top = y;
            if (y > bottom) bottom = y;
        }
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

// Grows [start, start + length) by one pixel inside [0, total) when the cut margins on the two
// sides differ in parity, so that the centre offset (leftMargin - rightMargin) / 2 is whole.
void evenOutMargins(int& start, int& length, int total) {
    int after = total - start - length;
    if ((start + after) % 2 == 0) return;
    if (start > 0) {
        --start;
    }
    ++length;
}

// A centred box of one or two pixels whose margins are even, for a picture with nothing drawn.
PixelRect emptyBox(PixelSize size) {
    int w = size.width % 2 == 0 ? 2 : 1;
    int h = size.height % 2 == 0 ? 2 : 1;
    if (w > size.width) w = size.width;
    if (h > size.height) h = size.height;
    return {(size.width - w) / 2, (size.height - h) / 2, w, h};
}

}  // namespace

int TrimmedFrame::offsetX() const {
    int right = sourceSize.width - sourceRect.right();
    return (sourceRect.x - right) / 2;
}

int TrimmedFrame::offsetY() const {
    int below = sourceSize.height - sourceRect.bottom();
    return (below - sourceRect.y) / 2;
}

TrimmedFrame TrimmedFrame::fromImage(const Image& picture, bool trim) {
    PixelRect box{0, 0, picture.width(), picture.height()};
    if (trim) {
        box = opaqueBounds(picture);
        if (box.width == 0) {
            box = emptyBox(picture.size());
        } else {
            evenOutMargins(box.x, box.width, picture.width());
            evenOutMargins(box.y, box.height, picture.height());
        }
    }
    return {picture.crop(box), box, picture.size()};
}

}  // namespace art
