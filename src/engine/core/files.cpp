#include "engine/core/files.h"

#include <fstream>

#include "engine/core/strings.h"

namespace zindora {

std::optional<std::filesystem::path> PathInside(const std::filesystem::path& root,
                                                std::string_view relative) {
    constexpr std::string_view kForbidden{"\\\0", 2};
    if (relative.empty() || relative.starts_with('/')) return std::nullopt;
    if (relative.find_first_of(kForbidden) != std::string_view::npos) return std::nullopt;
    for (const std::string_view step : Split(relative, '/')) {
        if (step == "..") return std::nullopt;
    }
    return root / relative;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

}  // namespace zindora
