#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/storage/secret_store.h"

namespace zindora {

/// Keeps the account's access token out of the saved values, together with the user id it belongs
/// to, in the data folder's secret store. A change is written after the frame's commit, so that the
/// saved user id is on the disk first; an empty token erases the secret. Never logged.
class TokenVault : public Object {
public:
    [[nodiscard]] static TokenVault& I();

    /// Tests and tools keep the secret in the file; the game may ask for the keyring.
    static void SetBackend(SecretStore::Backend backend) { I()._backend = backend; }

    /// The token kept for this user; nothing when none is kept or it belongs to another user.
    [[nodiscard]] std::optional<std::string> Read(std::string_view userid);
    /// Keeps the token for the user from the end of this frame on.
    void Stage(std::string_view userid, std::string_view token);
    /// Writes what was staged; the engine's commit runs it.
    void Flush();

private:
    TokenVault() = default;
    [[nodiscard]] SecretStore Store() const;
    void FollowEngine();

    SecretStore::Backend _backend = SecretStore::Backend::File;
    std::optional<std::pair<std::string, std::string>> _staged;
    ObjectId _engine;
};

}  // namespace zindora
