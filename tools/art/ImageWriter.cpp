/*
 * Encodes a picture into a ".part" file and gives it its real name only once the encoder has
 * succeeded. write() picks the encoder by the name's ending. writePng() hands cairo the pixels as
 * they are, while writeJpeg() flattens them row by row to RGB, as JPEG has no alpha.
 */
#include "ImageWriter.h"

#include <cairo.h>
// libjpeg's header needs FILE and size_t declared before it.
#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/Log.h"

namespace art {

namespace {

constexpr int kJpegQuality = 90;

struct FileClose {
    void operator()(FILE* f) const { std::fclose(f); }
};

// One channel of a premultiplied pixel, put over white.
JSAMPLE overWhite(uint32_t argb, int shift) {
    // The colour is already multiplied by alpha, so only white's share, 255 - a, is added. For
    // 0x80800000 red gives 128 + 127 = 255 and green 0 + 127 = 127. The sum stays within 255
    // because a premultiplied channel never exceeds its alpha.
    uint32_t a = argb >> 24;
    uint32_t c = (argb >> shift) & 0xff;
    return static_cast<JSAMPLE>(c + (255 - a));
}

}  // namespace

bool ImageWriter::write(const Image& image, const std::string& path) {
    std::string temporary = path + ".part";
    // Tested on `path`, since the temporary name ends in ".part". The comparison is
    // case-sensitive, so "a.JPG" is written as PNG.
    bool jpeg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
    bool ok = jpeg ? writeJpeg(image, temporary) : writePng(image, temporary);
    std::error_code ec;
    // `ec` stays clear when the encoder failed, so the log line below covers only the rename; the
    // encoders log their own faults.
    if (ok) std::filesystem::rename(temporary, path, ec);
    if (!ok || ec) {
        if (ec) ENGINE_LOG_ERROR("%s: cannot be written: %s", path.c_str(), ec.message().c_str());
        // This reuses `ec`, so the rename error has to be logged before it.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

bool ImageWriter::writePng(const Image& image, const std::string& path) {
    // cairo reads the pixels in place; it never writes through this pointer.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.data())),
            CAIRO_FORMAT_ARGB32, image.width(), image.height(), image.width() * 4),
        &cairo_surface_destroy);
    // If the surface could not be created, cairo returns one in an error state, and that status
    // comes back from this call.
    cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        ENGINE_LOG_ERROR("%s: cannot be written: %s", path.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

bool ImageWriter::writeJpeg(const Image& image, const std::string& path) {
    std::unique_ptr<FILE, FileClose> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        ENGINE_LOG_ERROR("%s: cannot be opened for writing", path.c_str());
        return false;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // libjpeg reports faults through this handler, even from jpeg_create_compress, so it must be
    // set first.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before; they also reset the quality,
    // so that is set after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kJpegQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(image.width()) * 3);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            uint32_t p = image.pixel(x, y);
            // Shifts 16, 8 and 0 pick red, green and blue, the order JCS_RGB expects.
            row[static_cast<size_t>(x) * 3] = overWhite(p, 16);
            row[static_cast<size_t>(x) * 3 + 1] = overWhite(p, 8);
            row[static_cast<size_t>(x) * 3 + 2] = overWhite(p, 0);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // FileClose drops the result of fclose, so write errors are checked here, while they can still
    // be returned.
    bool ok = std::fflush(file.get()) == 0 && !std::ferror(file.get());
    if (!ok) ENGINE_LOG_ERROR("%s: cannot be written", path.c_str());
    return ok;
}

}  // namespace art
