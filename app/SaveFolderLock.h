#pragma once
#include <filesystem>
#include <stdexcept>

namespace app {

// Thrown when another gymgame holds the save folder.
struct SaveFolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Keeps a second gymgame off a save folder while this one runs, so that two games never
// interleave their writes: an exclusive lock on "gymgame.lock" in the folder, released when
// the object goes or the process ends.
class SaveFolderLock {
public:
    // Takes the lock; throws SaveFolderInUse when another process holds it. A folder that cannot
    // take the lock file is left to the store, which then keeps the game in memory.
    explicit SaveFolderLock(const std::filesystem::path& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    bool held() const { return fd >= 0; }

private:
    int fd = -1;
};

}  // namespace app
