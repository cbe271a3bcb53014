#pragma once
// The store's file in the browser: the data folder is in memory over
// IndexedDB (engine/web/pre.js loads it before main). After every frame in
// which the store's file changed, and when the page is hidden, the folder is
// copied to IndexedDB, one copy at a time (IndexedDB takes each copy whole or
// not at all). The next frame waits until the copy of the last one is done,
// so what a reload finds is never older than the frame before it.
//
// Storage that the browser could not open, or that refuses a copy (private
// mode, quota exceeded), is the store's lost storage: the game plays on and
// says once that nothing is saved.
#include <cstdint>

namespace engine {

class SqliteStore;

class BrowserStorage {
public:
    explicit BrowserStorage(SqliteStore& store);

    // A copy of the last frame's changes is still on its way.
    bool copying() const;
    // After a frame (and at pause): copies the folder when the file changed.
    void flush();
    // The page lost its storage (a refused copy): the store says so.
    void lost(const char* why);

private:
    SqliteStore& store_;
    std::uint64_t copied_ = 0;  // the store's commits() at the last copy
};

}  // namespace engine
