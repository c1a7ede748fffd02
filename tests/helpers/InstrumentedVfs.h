/*
 * Builds its layer by copying the real sqlite3_vfs and swapping the function pointers for ones
 * that forward to it. Each open file is a small header with the real layer's file object right
 * behind it, and the header leads a call to both the real file and this object. xSync counts and
 * may switch on the failure, and xWrite looks at it first; the other calls pass through. Open
 * files point back here, so connections must be closed before this object goes away.
 */
#pragma once

#include <sqlite3.h>

#include <cstring>

// Wraps SQLite's default file system layer and registers itself as the default while it lives,
// so the code under test opens its files through it unchanged. It counts the syncs that reach
// the disk and, on request, fails every write the way a full or broken disk does, at once or
// once some more syncs have gone through (a game killed right after a commit reached the disk).
class InstrumentedVfs {
public:
    InstrumentedVfs() : m_real(sqlite3_vfs_find(nullptr)) {
        // The copy keeps the real layer's version and path limit, so SQLite sees the same
        // capabilities.
        m_vfs = *m_real;
        m_vfs.zName = "instrumented";
        // SQLite allocates this many bytes for each file it opens, which must hold the header and
        // the real layer's own object after it.
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + m_real->szOsFile;
        // The forwarders are plain function pointers and cannot capture anything, so they find
        // this object through pAppData.
        m_vfs.pAppData = this;
        m_vfs.xOpen = open;
        // The real layer is handed its own sqlite3_vfs, not this one, because it may read its own
        // pAppData from it.
        m_vfs.xDelete = [](sqlite3_vfs* v, const char* name, int syncDir) {
            return real(v)->xDelete(real(v), name, syncDir);
        };
        m_vfs.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
            return real(v)->xAccess(real(v), name, flags, out);
        };
        m_vfs.xFullPathname = [](sqlite3_vfs* v, const char* name, int size, char* out) {
            return real(v)->xFullPathname(real(v), name, size, out);
        };
        m_vfs.xRandomness = [](sqlite3_vfs* v, int size, char* out) {
            return real(v)->xRandomness(real(v), size, out);
        };
        m_vfs.xSleep = [](sqlite3_vfs* v, int micros) { return real(v)->xSleep(real(v), micros); };
        m_vfs.xCurrentTime = [](sqlite3_vfs* v, double* out) {
            return real(v)->xCurrentTime(real(v), out);
        };
        m_vfs.xGetLastError = [](sqlite3_vfs* v, int size, char* out) {
            return real(v)->xGetLastError(real(v), size, out);
        };
        m_vfs.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
            return real(v)->xCurrentTimeInt64(real(v), out);
        };
        // Loadable extensions and system-call overrides are not needed through this layer.
        m_vfs.xDlOpen = nullptr;
        m_vfs.xDlError = nullptr;
        m_vfs.xDlSym = nullptr;
        m_vfs.xDlClose = nullptr;
        m_vfs.xSetSystemCall = nullptr;
        m_vfs.xGetSystemCall = nullptr;
        m_vfs.xNextSystemCall = nullptr;
        // The 1 makes this the default layer. SQLite keeps the pointer and no copy, so m_vfs has
        // to stay at this address until it is unregistered.
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~InstrumentedVfs() {
        sqlite3_vfs_unregister(&m_vfs);
        // Registering a layer that is already known only makes it the default again.
        sqlite3_vfs_register(m_real, 1);
    }
    // A copy would have a pAppData that still points to the first object, and SQLite would not
    // know its address.
    InstrumentedVfs(const InstrumentedVfs&) = delete;
    InstrumentedVfs& operator=(const InstrumentedVfs&) = delete;

    long syncs() const { return m_syncs; }
    // Every write fails with `code` (SQLITE_FULL, SQLITE_IOERR_WRITE...) until called with 0.
    void failWritesWith(int code) {
        // Takes effect with the next write. It also calls off a failure still waiting for its
        // sync, so 0 brings back normal writing in either case.
        m_writeFailure = code;
        m_failAtSync = -1;
    }
    // Lets `syncs` more syncs through, then fails every write with `code` as above.
    void failWritesAfterSyncs(long syncs, int code) {
        m_writeFailure = 0;
        // With 5 syncs done and `syncs` = 2 the target is 7: syncs 6 and 7 go through and writes
        // fail from then on. `syncs` must be at least 1, because the counter is raised before it
        // is compared.
        m_failAtSync = m_syncs + syncs;
        m_pendingFailure = code;
    }

private:
    // `base` must stay first: SQLite only knows a sqlite3_file pointer, and the casts below turn
    // it back into a File.
    struct File {
        sqlite3_file base;
        InstrumentedVfs* owner;
        sqlite3_file* real;
    };

    static sqlite3_vfs* real(sqlite3_vfs* v) {
        return static_cast<InstrumentedVfs*>(v->pAppData)->m_real;
    }
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
    static InstrumentedVfs* owner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->owner; }

    static int open(sqlite3_vfs* v, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
        File* file = reinterpret_cast<File*>(f);
        std::memset(file, 0, sizeof(File));
        file->owner = static_cast<InstrumentedVfs*>(v->pAppData);
        // The real file object begins straight after the header, in the room reserved through
        // szOsFile.
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        int code = real(v)->xOpen(real(v), name, file->real, flags, out);
        // SQLite closes a file whose methods are set, even when opening it failed.
        file->base.pMethods = file->real->pMethods ? &methods() : nullptr;
        return code;
    }

    static const sqlite3_io_methods& methods() {
        // One table serves every file, since what differs between files is in File. It declares
        // version 3, which includes shared memory and memory mapping, and forwards those calls
        // unchecked, so the real layer's files must provide them as well.
        static const sqlite3_io_methods forwarding = {
            3,
            [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
            [](sqlite3_file* f, void* out, int size, sqlite3_int64 offset) {
                return real(f)->pMethods->xRead(real(f), out, size, offset);
            },
            [](sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
                // Returns before the real layer is called, so a failed write leaves the file as it
                // was.
                if (int failure = owner(f)->m_writeFailure) return failure;
                return real(f)->pMethods->xWrite(real(f), data, size, offset);
            },
            [](sqlite3_file* f, sqlite3_int64 size) {
                return real(f)->pMethods->xTruncate(real(f), size);
            },
            [](sqlite3_file* f, int flags) {
                InstrumentedVfs* vfs = owner(f);
                // The real sync runs before the count is raised, so the sync that reaches the
                // target still gets to the disk and only later writes fail.
                int code = real(f)->pMethods->xSync(real(f), flags);
                if (++vfs->m_syncs == vfs->m_failAtSync)
                    vfs->m_writeFailure = vfs->m_pendingFailure;
                return code;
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
        return forwarding;
    }

    sqlite3_vfs* m_real;
    sqlite3_vfs m_vfs;
    long m_syncs = 0;
    // 0 is SQLITE_OK and means writes go through; any other value is returned by xWrite as it
    // stands.
    int m_writeFailure = 0;
    // -1 means no failure is waiting, as the count starts at 0 and only rises.
    long m_failAtSync = -1;
    int m_pendingFailure = 0;
};
