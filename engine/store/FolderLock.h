#pragma once
// An exclusive advisory lock on a folder, held while the object lives, so
// that two copies of the game never share one data folder. The kernel drops
// it when the process ends in any way, a crash included.
#include <filesystem>
#include <stdexcept>

namespace engine {

class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FolderLock {
public:
    // Throws FolderInUse when another process holds the folder. A folder
    // that cannot be opened is not locked (the store then cannot use it).
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace engine
