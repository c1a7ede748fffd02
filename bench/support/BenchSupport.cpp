/*
 * Prints ratio lines, makes and removes scratch folders, writes PNG images, and counts how often
 * SQLite syncs a file. For the counting, the first SyncCounter registers a copy of SQLite's
 * default file layer with its own open function. Files opened through it carry a table of
 * forwarding calls, whose sync entry adds one to a total shared by the process. SQLite picks the
 * layer when a database is opened, so the counter has to exist before that.
 */
#include "BenchSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <system_error>

namespace bench {

// The unrounded ratio is compared, and one equal to the goal passes. With a goal of 0.5, a ratio
// of 0.5004 prints as 0.500 and is still marked OVER GOAL.
void printRatio(const std::string& label, double ratio, const std::string& against, double goal) {
    if (goal <= 0) {
        std::printf("  %s: %.3f (against %s; for information)\n", label.c_str(), ratio,
                    against.c_str());
        return;
    }
    std::printf("  %s: %.3f (against %s; goal <= %.2f) %s\n", label.c_str(), ratio,
                against.c_str(), goal, ratio <= goal ? "ok" : "OVER GOAL");
}

ScratchFolder::ScratchFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    // mkdtemp writes the final name into the pattern itself. When it fails, the path stays empty
    // and the destructor removes nothing.
    if (const char* made = ::mkdtemp(pattern.data())) m_path = made;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
}

bool writePng(const std::filesystem::path& path, int width, int height,
              const std::function<engine::Color4B(int x, int y)>& pixel) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    for (int y = 0; y < height; ++y) {
        // Rows lie pitch bytes apart, which may be more than 4 * width. Within a row, pixel 2
        // fills bytes 8 to 11, in the order red, green, blue, alpha.
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = pixel(x, y);
            row[4 * x + 0] = c.r;
            row[4 * x + 1] = c.g;
            row[4 * x + 2] = c.b;
            row[4 * x + 3] = c.a;
        }
    }
    const bool ok = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

// --- counting syncs ------------------------------------------------------------------------------

namespace {

// One wrapper for the process: SQLite knows file layers by name.
struct Counting {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    long syncs = 0;
    int users = 0;
};
Counting& counting() {
    static Counting c;
    return c;
}

// base has to stay the first member: SQLite passes back a pointer to it, and real() casts that to
// the whole struct.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
};
sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}

// Forwards every call, counting syncs.
const sqlite3_io_methods& forwarding() {
    // Entries are matched by position, so they have to keep the member order of
    // sqlite3_io_methods.
    static const sqlite3_io_methods methods = {
        3,
        [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
        [](sqlite3_file* f, void* out, int size, sqlite3_int64 offset) {
            return real(f)->pMethods->xRead(real(f), out, size, offset);
        },
        [](sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
            return real(f)->pMethods->xWrite(real(f), data, size, offset);
        },
        [](sqlite3_file* f, sqlite3_int64 size) {
            return real(f)->pMethods->xTruncate(real(f), size);
        },
        [](sqlite3_file* f, int flags) {
            // Counted before the call is passed on, so a sync that fails counts too.
            ++counting().syncs;
            return real(f)->pMethods->xSync(real(f), flags);
        },
        [](sqlite3_file* f, sqlite3_int64* out) {
            return real(f)->pMethods->xFileSize(real(f), out);
        },
        [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); },
        [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); },
        [](sqlite3_file* f, int* out) {
            return real(f)->pMethods->xCheckReservedLock(real(f), out);
        },
        [](sqlite3_file* f, int op, void* arg) {
            return real(f)->pMethods->xFileControl(real(f), op, arg);
        },
        [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
        [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
        [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
            return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
        },
        [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
        [](sqlite3_file* f, int deleteFlag) {
            return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
        },
        [](sqlite3_file* f, sqlite3_int64 offset, int size, void** out) {
            return real(f)->pMethods->xFetch(real(f), offset, size, out);
        },
        [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
            return real(f)->pMethods->xUnfetch(real(f), offset, page);
        },
    };
    return methods;
}

int openCounted(sqlite3_vfs* v, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
    sqlite3_vfs* under = counting().real;
    File* file = reinterpret_cast<File*>(f);
    std::memset(file, 0, sizeof(File));
    // The real layer's file sits right behind this header, in the same block; szOsFile asks SQLite
    // for room for both.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    (void)v;
    const int code = under->xOpen(under, name, file->real, flags, out);
    // SQLite closes a file whose methods are set, even when opening it failed.
    file->base.pMethods = file->real->pMethods ? &forwarding() : nullptr;
    return code;
}

}  // namespace

SyncCounter::SyncCounter() {
    Counting& c = counting();
    // Only the counter that finds users at 0 registers the layer; later ones share it and its
    // total.
    if (c.users++ > 0) return;
    c.real = sqlite3_vfs_find(nullptr);
    // Everything but opening goes straight to the real layer, which keeps its own data.
    c.vfs = *c.real;
    c.vfs.zName = "bench-sync-counter";
    c.vfs.szOsFile = static_cast<int>(sizeof(File)) + c.real->szOsFile;
    c.vfs.xOpen = openCounted;
    sqlite3_vfs_register(&c.vfs, 1);
}

SyncCounter::~SyncCounter() {
    Counting& c = counting();
    if (--c.users > 0) return;
    sqlite3_vfs_unregister(&c.vfs);
    // Unregistering the default layer leaves the choice of the next default to SQLite, so the real
    // one is named explicitly.
    sqlite3_vfs_register(c.real, 1);
}

// The total is not reset by a new counter, so callers subtract two readings: 40 before and 43
// after means 3 syncs.
long SyncCounter::syncs() const {
    return counting().syncs;
}

}  // namespace bench
