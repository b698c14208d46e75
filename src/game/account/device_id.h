#pragma once

#include <string>

#include "engine/storage/secret_store.h"

namespace zindora::account {

/// The install's own identity: what a guest logs in with, and what the deletion of a platform account
/// names so that the device's guest goes too. It is made once per data folder from strong random
/// bytes and kept beside the access token in the secret store, outside the player tables, so that
/// neither a sign-out nor a deletion changes it. Being a guest's credential, it is never logged.
class DeviceId {
public:
    /// The id of this data folder, made and kept at the first call.
    [[nodiscard]] static std::string Get();

    /// Tests and tools keep it in the file; the game may ask for the keyring.
    static void SetBackend(SecretStore::Backend backend) { _backend = backend; }

private:
    static inline SecretStore::Backend _backend = SecretStore::Backend::File;
};

}  // namespace zindora::account
