/*
 * Makes a uniquely named directory and deletes it with its contents when the object goes.
 */
#include "unit/scratch_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/error.h"

namespace zindora::test {

ScratchFolder::ScratchFolder(std::string_view purpose) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("zindora-" + std::string(purpose) + "-XXXXXX")).string();
    // mkdtemp writes the chosen name over the X's in pattern, so _path is set after it.
    if (mkdtemp(pattern.data()) == nullptr) throw Error("cannot make a scratch folder for {}", purpose);
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace zindora::test
