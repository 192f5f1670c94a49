/*
 * Registers a default SQLite VFS that passes file work on to the platform's own, and logs for each
 * database, WAL or main journal the bytes changed since its last successful sync. openFile wraps
 * each real file, writeFile and truncateFile log before they change anything, and syncFile drops
 * the log. The chosen write makes cutThePower play back the logs of the open files, after which
 * the wrappers return I/O errors until restore(). All state sits in the global `power`, which the
 * constructor resets, so let one PowerSupply live at a time and make it before opening the
 * connections to be cut.
 */
#include "power_supply.h"

#include <sqlite3.h>

#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vestar {
namespace {

/// What a write or truncation overwrote, to be put back.
struct Overwritten {
    sqlite3_int64 offset;
    std::string bytes;
};

// Made by openFile and deleted by closeFile. `real` points into the memory that SQLite allocated
// for the wrapper, so it is closed but never freed here.
struct FileState {
    sqlite3_file* real;
    bool kept; ///< a database or its journal, which a power cut takes back to its last sync
    // The length to which a cut trims the file; the size found at opening counts as synced.
    sqlite3_int64 syncedSize = 0;
    // Oldest first, which the undo relies on.
    std::vector<Overwritten> sinceSync;
};

/// What SQLite allocates for a file: the real file's structure lies right behind it.
struct WrappedFile {
    // Must stay the first member: SQLite passes a pointer to it, which stateOf() casts back to the
    // whole structure.
    sqlite3_file base;
    FileState* state;
};

struct Power {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    std::set<FileState*> open;
    int cutAt = 0;
    // Counts writes to kept files only, and only while a cut is set and has not yet come.
    int writes = 0;
    bool cut = false;
} power;

FileState& stateOf(sqlite3_file* file) {
    return *reinterpret_cast<WrappedFile*>(file)->state;
}

// Throws, so call it only inside a try: an exception must not travel through SQLite's C code.
sqlite3_int64 sizeOf(sqlite3_file* real) {
    sqlite3_int64 size = 0;
    if (real->pMethods->xFileSize(real, &size) != SQLITE_OK)
        throw std::runtime_error("the size of a file cannot be read");
    return size;
}

/// Keeps the bytes from `offset` up to `end` that the file holds now.
void remember(FileState& state, sqlite3_int64 offset, sqlite3_int64 end) {
    // Only bytes that exist can be lost. In a file of 100 bytes, a write from 80 to 120 keeps the
    // 20 bytes from 80 on; one from 150 to 200 gives 100 - 150 = -50, which the next line raises
    // to 0.
    end = std::min(end, sizeOf(state.real));
    std::string bytes(size_t(std::max<sqlite3_int64>(end - offset, 0)), '\0');
    if (!bytes.empty() && state.real->pMethods->xRead(state.real, bytes.data(), int(bytes.size()), offset) != SQLITE_OK)
        throw std::runtime_error("a file cannot be read");
    // An entry may be empty, when a write only appends; the truncation to syncedSize undoes that
    // growth.
    state.sinceSync.push_back({offset, std::move(bytes)});
}

// Works on the real files directly, because the wrappers already refuse once `cut` is set.
void cutThePower() {
    power.cut = true;
    for (FileState* state : power.open) {
        sqlite3_file* real = state->real;
        // Newest first, so that the oldest bytes win. If a synced A became B and then C, the log
        // holds A, B; writing back B and then A ends at A.
        for (auto undo = state->sinceSync.rbegin(); undo != state->sinceSync.rend(); ++undo) {
            if (!undo->bytes.empty())
                real->pMethods->xWrite(real, undo->bytes.data(), int(undo->bytes.size()), undo->offset);
        }
        // Must follow the writes, which can reach past the synced size: a file synced at 100
        // bytes, grown to 200 and cut to 150 first gets its bytes from 150 to 200 back.
        real->pMethods->xTruncate(real, state->syncedSize);
        real->pMethods->xSync(real, SQLITE_SYNC_NORMAL);
        state->sinceSync.clear();
    }
}

// Works during a cut too, since connections have to be closed before restore(). The state leaves
// `power.open` before it is deleted, or a later cut would follow a dangling pointer.
int closeFile(sqlite3_file* file) {
    FileState* state = &stateOf(file);
    const int outcome = state->real->pMethods->xClose(state->real);
    power.open.erase(state);
    delete state;
    return outcome;
}

int readFile(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    if (power.cut)
        return SQLITE_IOERR_READ;
    sqlite3_file* real = stateOf(file).real;
    return real->pMethods->xRead(real, data, amount, offset);
}

int writeFile(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    FileState& state = stateOf(file);
    // The order of the conditions matters, as the count rises only when all before it hold. With
    // cutAt 3 two writes pass; the third brings the count to 3, cuts the power and then fails
    // itself below.
    if (!power.cut && state.kept && power.cutAt > 0 && ++power.writes == power.cutAt)
        cutThePower();
    if (power.cut)
        return SQLITE_IOERR_WRITE;
    try {
        // Has to come before the real write, while the old bytes can still be read. Other files,
        // such as temporary ones, are not logged, but fail after a cut all the same.
        if (state.kept)
            remember(state, offset, offset + amount);
    } catch (const std::exception&) {
        return SQLITE_IOERR_WRITE;
    }
    return state.real->pMethods->xWrite(state.real, data, amount, offset);
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size) {
    FileState& state = stateOf(file);
    if (power.cut)
        return SQLITE_IOERR_TRUNCATE;
    try {
        // Keeps the tail about to be dropped; a size at or beyond the end gives an empty entry.
        // Truncations do not advance the write count.
        if (state.kept)
            remember(state, size, sizeOf(state.real));
    } catch (const std::exception&) {
        return SQLITE_IOERR_TRUNCATE;
    }
    return state.real->pMethods->xTruncate(state.real, size);
}

int syncFile(sqlite3_file* file, int flags) {
    FileState& state = stateOf(file);
    if (power.cut)
        return SQLITE_IOERR_FSYNC;
    const int outcome = state.real->pMethods->xSync(state.real, flags);
    // A failed sync moves nothing, so a cut still returns to the sync before it.
    if (outcome == SQLITE_OK && state.kept) {
        try {
            state.syncedSize = sizeOf(state.real);
        } catch (const std::exception&) {
            return SQLITE_IOERR_FSYNC;
        }
        // Cleared only once the new size is known: log and size must describe the same moment.
        state.sinceSync.clear();
    }
    return outcome;
}

// The rest is the real file's: locks and the shared memory of the journal, which a cut empties anyway, since the
// next connection after the last one has closed builds it anew.

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    sqlite3_file* real = stateOf(file).real;
    return real->pMethods->xFileSize(real, size);
}

int lock(sqlite3_file* file, int level) {
    sqlite3_file* real = stateOf(file).real;
    return real->pMethods->xLock(real, level);
}

int unlock(sqlite3_file* file, int level) {
    sqlite3_file* real = stateOf(file).real;
    return real->pMethods->xUnlock(real, level);
}

int checkReservedLock(sqlite3_file* file, int* reserved) {
    sqlite3_file* real = stateOf(file).real;
    return real->pMethods->xCheckReservedLock(real, reserved);
}

int fileControl(sqlite3_file* file, int operation, void* argument) {
    sqlite3_file* real = stateOf(file).real;
    return real->pMethods->xFileControl(real, operation, argument);
}

int sectorSize(sqlite3_file* file) {
    sqlite3_file* real = stateOf(file).real;
    return real->pMethods->xSectorSize(real);
}

int deviceCharacteristics(sqlite3_file* file) {
    sqlite3_file* real = stateOf(file).real;
    return real->pMethods->xDeviceCharacteristics(real);
}

int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    sqlite3_file* real = stateOf(file).real;
    return real->pMethods->xShmMap(real, region, size, extend, memory);
}

int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    sqlite3_file* real = stateOf(file).real;
    return real->pMethods->xShmLock(real, offset, count, flags);
}

void shmBarrier(sqlite3_file* file) {
    sqlite3_file* real = stateOf(file).real;
    real->pMethods->xShmBarrier(real);
}

int shmUnmap(sqlite3_file* file, int deleteFlag) {
    sqlite3_file* real = stateOf(file).real;
    return real->pMethods->xShmUnmap(real, deleteFlag);
}

// Without xFetch SQLite maps no file into memory, so that every write passes here.
const sqlite3_io_methods methods{.iVersion = 2,
                                 .xClose = closeFile,
                                 .xRead = readFile,
                                 .xWrite = writeFile,
                                 .xTruncate = truncateFile,
                                 .xSync = syncFile,
                                 .xFileSize = fileSize,
                                 .xLock = lock,
                                 .xUnlock = unlock,
                                 .xCheckReservedLock = checkReservedLock,
                                 .xFileControl = fileControl,
                                 .xSectorSize = sectorSize,
                                 .xDeviceCharacteristics = deviceCharacteristics,
                                 .xShmMap = shmMap,
                                 .xShmLock = shmLock,
                                 .xShmBarrier = shmBarrier,
                                 .xShmUnmap = shmUnmap,
                                 .xFetch = nullptr,
                                 .xUnfetch = nullptr};

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapped = reinterpret_cast<WrappedFile*>(file);
    // SQLite calls xClose after a failed open if the methods are set, so they stay null until the
    // state exists.
    wrapped->base.pMethods = nullptr;
    if (power.cut)
        return SQLITE_IOERR;
    // The constructor's szOsFile leaves room for this second structure.
    auto* real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    const int outcome = power.real->xOpen(power.real, name, real, flags, outFlags);
    if (outcome != SQLITE_OK || !real->pMethods)
        return outcome;

    // A file without a name is a temporary one, which no later connection can open again.
    const bool kept = name && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL));
    auto* state = new FileState{.real = real, .kept = kept};
    if (kept && real->pMethods->xFileSize(real, &state->syncedSize) != SQLITE_OK) {
        real->pMethods->xClose(real);
        delete state;
        return SQLITE_IOERR;
    }
    wrapped->state = state;
    wrapped->base.pMethods = &methods;
    power.open.insert(state);
    return SQLITE_OK;
}

// A deletion takes effect at once and is not logged.
int deleteFile(sqlite3_vfs*, const char* name, int syncFolder) {
    return power.cut ? SQLITE_IOERR_DELETE : power.real->xDelete(power.real, name, syncFolder);
}

} // namespace

PowerSupply::PowerSupply() {
    power = {};
    // Must be looked up before the registration below, after which the default would be this VFS
    // itself.
    power.real = sqlite3_vfs_find(nullptr);
    // The copy brings along the functions not replaced below, with the pAppData that they expect.
    power.vfs = *power.real;
    power.vfs.zName = "power_supply";
    power.vfs.szOsFile = int(sizeof(WrappedFile)) + power.real->szOsFile;
    power.vfs.pNext = nullptr;
    power.vfs.xOpen = openFile;
    power.vfs.xDelete = deleteFile;
    // The 1 makes it the default, so connections that name no VFS use it.
    sqlite3_vfs_register(&power.vfs, 1);
}

PowerSupply::~PowerSupply() {
    sqlite3_vfs_unregister(&power.vfs);
    sqlite3_vfs_register(power.real, 1);
}

void PowerSupply::cutAtWrite(int write) {
    power.cutAt = write;
    power.writes = 0;
}

bool PowerSupply::isCut() const {
    return power.cut;
}

int PowerSupply::writes() const {
    return power.writes;
}

// Also disarms the cut, so another one needs a new cutAtWrite(). The count of writes stays
// readable.
void PowerSupply::restore() {
    power.cut = false;
    power.cutAt = 0;
}

} // namespace vestar
