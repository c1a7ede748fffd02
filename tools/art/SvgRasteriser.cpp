/*
 * Parses SVG bytes with librsvg, draws them through a cairo context onto an in-memory surface,
 * then copies the pixels into an Image. Each library object is held by a unique_ptr with its own
 * release functor, so every early return frees what was made so far. Failures are logged with the
 * source name and give an empty result.
 */
#include "SvgRasteriser.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>

#include "engine/base/Log.h"

namespace art {

namespace {

struct HandleRelease {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextRelease {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Takes over the error and frees it, so callers must not touch it afterwards. A null error is
// logged as "unknown fault".
void logFailure(const std::string& source, const char* step, GError* error) {
    ENGINE_LOG_ERROR("%s: %s: %s", source.c_str(), step, error ? error->message : "unknown fault");
    if (error) g_error_free(error);
}

}  // namespace

std::optional<Image> SvgRasteriser::render(std::string_view svg, PixelSize size,
                                           const std::string& source) {
    // GLib requires the error pointer to be null before a call that may set it. The render call
    // can reuse it because it is reached only when parsing succeeded.
    GError* error = nullptr;
    // No base file: the drawing cannot pull in other files, which keeps builds reproducible.
    std::unique_ptr<RsvgHandle, HandleRelease> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) {
        logFailure(source, "not a readable SVG", error);
        return std::nullopt;
    }
    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
    // Cairo's create calls never return null; a failed surface passes its error on to the context,
    // so the status check below covers both.
    std::unique_ptr<cairo_t, ContextRelease> cr(cairo_create(surface.get()));
    RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
        logFailure(source, "could not be drawn", error);
        return std::nullopt;
    }
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        ENGINE_LOG_ERROR("%s: drawing failed: %s", source.c_str(),
                         cairo_status_to_string(cairo_status(cr.get())));
        return std::nullopt;
    }
    // Cairo must finish pending drawing before its pixel memory is read directly.
    cairo_surface_flush(surface.get());

    Image image(size.width, size.height);
    const unsigned char* rows = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    // Copied row by row because cairo chooses the stride, which need not equal width * 4. The
    // pixels stay premultiplied 32-bit words in native byte order, as cairo stores them.
    for (int y = 0; y < size.height; ++y)
        std::memcpy(image.data() + static_cast<size_t>(y) * static_cast<size_t>(size.width),
                    rows + static_cast<size_t>(y) * static_cast<size_t>(stride),
                    static_cast<size_t>(size.width) * 4);
    return image;
}

}  // namespace art
