#pragma once

#include <filesystem>
#include <string_view>

namespace zindora::test {

/// An empty folder of a test's own under the system's temporary folder, removed with the object.
/// Its name is made unique when it is made, so that the test programs of two builds, or two tests
/// of one, never share one.
class ScratchFolder {
public:
    /// `purpose` begins the folder's name, to tell it apart when one is left behind by a crash.
    explicit ScratchFolder(std::string_view purpose);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace zindora::test
