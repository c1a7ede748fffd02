#pragma once

#include <string>

#include "Image.h"

namespace art {

// Writes pictures to disk: PNG with alpha, or JPEG (quality 90) for a path ending ".jpg", where
// transparent parts come out white. The file appears whole or not at all: it is written beside
// the target and renamed over it, so an interrupted build never leaves half a picture behind.
class ImageWriter {
public:
    // False (and a log line) when the file cannot be written.
    static bool write(const Image& image, const std::string& path);

private:
    static bool writePng(const Image& image, const std::string& path);
    static bool writeJpeg(const Image& image, const std::string& path);
};

}  // namespace art
