/*
 * Takes a non-blocking exclusive flock in the constructor and gives it up by closing the
 * descriptor.
 */
#include "app/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace app {

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;  // a folder that cannot be made fails the open below
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / "gymgame.lock";
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return;
    // Saved first, since close may change errno. The close must happen here because a constructor
    // that throws gets no destructor call.
    const int error = errno;
    ::close(fd);
    // Failures other than a lock held elsewhere only leave held() false.
    fd = -1;
    if (error == EWOULDBLOCK)
        throw SaveFolderInUse("the save folder '" + folder.string() +
                              "' is in use by another gymgame; close that one first, or pick another with --data-dir");
}

SaveFolderLock::~SaveFolderLock() {
    if (fd >= 0) ::close(fd);
}

}  // namespace app
