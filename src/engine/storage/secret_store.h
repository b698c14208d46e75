#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zindora {

/// Where the game keeps a secret (the access token) out of the saved values: the system keyring,
/// where one answers, else a file of the data folder that only its owner may read. Each data folder
/// has its own secrets. Secrets are never logged.
class SecretStore {
public:
    enum class Backend {
        /// The keyring first, the file when no keyring answers.
        Keyring,
        /// The file only, as tests and tools use it.
        File,
    };

    SecretStore(std::filesystem::path folder, Backend backend);

    [[nodiscard]] std::optional<std::string> Read(std::string_view name) const;
    /// Throws `Error` when neither the keyring nor the file takes it.
    void Write(std::string_view name, std::string_view secret) const;
    void Erase(std::string_view name) const;

    /// Makes the folder owner-only.
    static void RestrictFolder(const std::filesystem::path& folder);

private:
    [[nodiscard]] std::filesystem::path FileOf(std::string_view name) const;

    std::filesystem::path _folder;
    Backend _backend;
};

}  // namespace zindora
