#pragma once

#include <filesystem>

namespace zindora {

/// Keeps a second game off a data folder while one plays there: two games writing the same saved
/// values would each undo what the other granted. The lock goes with the process, however it ends.
class DataFolderLock {
public:
    /// Throws `Error`, in one line for the player, when another game holds the folder or the lock file
    /// cannot be made.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _descriptor = -1;
};

}  // namespace zindora
