/*
 * Opens or creates a lock file and holds an exclusive `flock` on it for the object's lifetime, so
 * a file left lying there locks nothing.
 */
#include "engine/storage/data_folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace zindora {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const auto file = folder / "zindora.lock";
    _descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor < 0)
        throw Error("cannot use the data folder {}: {}", folder.string(), std::strerror(errno));
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;

    // Kept because `close` may change `errno`. The descriptor is closed here since no destructor
    // runs after a constructor throws.
    const int reason = errno;
    close(_descriptor);
    if (reason == EWOULDBLOCK)
        throw Error("another game is already running on the data folder {}", folder.string());
    throw Error("cannot lock the data folder {}: {}", folder.string(), std::strerror(reason));
}

DataFolderLock::~DataFolderLock() {
    close(_descriptor);
}

}  // namespace zindora
