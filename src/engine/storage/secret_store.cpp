/*
 * Each secret is addressed by the store's folder and a name, which form the keyring's lookup
 * attributes and, for the file, a path inside that folder. With the `Keyring` backend, `Read` and
 * `Write` try the keyring first and turn to the file when it yields nothing, while `Erase` clears
 * both places. Keyring errors are freed and reduced to "not found" or "not stored", so they reach
 * callers just as a fall back to the file.
 */
#include "engine/storage/secret_store.h"

#include <fcntl.h>
#include <libsecret/secret.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/files.h"

namespace zindora {
namespace {

constexpr const char* kSecretSuffix = ".secret";

const SecretSchema* Schema() {
    // The schema's name is matched along with the attributes, so changing either hides the secrets
    // already stored. The null entry ends the attribute list.
    static const SecretSchema schema = {"org.zindora.Secret",
                                        SECRET_SCHEMA_NONE,
                                        {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"name", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

std::optional<std::string> KeyringRead(const std::string& folder, const std::string& name) {
    GError* error = nullptr;
    // The attributes are passed as name and value pairs, and the last null ends them.
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "folder", folder.c_str(), "name",
                                               name.c_str(), nullptr);
    if (error != nullptr) {
        g_error_free(error);
        return std::nullopt;
    }
    // No error and no result means that the keyring answered but holds no such secret.
    if (found == nullptr) return std::nullopt;
    std::string secret(found);
    // Memory from libsecret goes back through its own function, which wipes it before freeing.
    secret_password_free(found);
    return secret;
}

bool KeyringWrite(const std::string& folder, const std::string& name, std::string_view secret) {
    GError* error = nullptr;
    // libsecret wants a null-terminated string, which a view does not promise.
    const std::string text(secret);
    const gboolean stored =
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Zindora", text.c_str(), nullptr,
                                   &error, "folder", folder.c_str(), "name", name.c_str(), nullptr);
    if (error != nullptr) g_error_free(error);
    return stored != FALSE;
}

void KeyringErase(const std::string& folder, const std::string& name) {
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &error, "folder", folder.c_str(), "name", name.c_str(),
                               nullptr);
    if (error != nullptr) g_error_free(error);
}

/// Written beside the file and renamed over it, so that a kill leaves the old secret or the new one.
void WriteOwnerOnly(const std::filesystem::path& file, std::string_view secret) {
    const std::filesystem::path partial = file.string() + ".partial";
    const int descriptor =
        ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw Error("cannot keep a secret in {}", file.parent_path().string());
    // A short write counts as a failure. The sync comes before the rename, so that the new name
    // never points to contents that have not reached the disk.
    const bool written =
        ::write(descriptor, secret.data(), secret.size()) == static_cast<ssize_t>(secret.size()) &&
        ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!written || std::rename(partial.c_str(), file.c_str()) != 0) {
        std::filesystem::remove(partial);
        throw Error("cannot keep a secret in {}: the disk may be full", file.parent_path().string());
    }
}

}  // namespace

SecretStore::SecretStore(std::filesystem::path folder, Backend backend)
    : _folder(std::move(folder)), _backend(backend) {}

std::filesystem::path SecretStore::FileOf(std::string_view name) const {
    // `PathInside` may refuse a name, and then no path is formed and the caller gets an `Error`.
    const auto file = PathInside(_folder, std::string(name) + kSecretSuffix);
    if (!file) throw Error("\"{}\" names no secret", name);
    return *file;
}

std::optional<std::string> SecretStore::Read(std::string_view name) const {
    if (_backend == Backend::Keyring) {
        // The test is for presence, so an empty secret found in the keyring is still returned.
        if (auto secret = KeyringRead(_folder.string(), std::string(name))) return secret;
    }
    return ReadFile(FileOf(name));
}

void SecretStore::Write(std::string_view name, std::string_view secret) const {
    if (_backend == Backend::Keyring && KeyringWrite(_folder.string(), std::string(name), secret)) {
        // An earlier write may have gone to the file. Left there, that old secret would come back
        // from `Read` whenever the keyring gives none.
        std::filesystem::remove(FileOf(name));
        return;
    }
    // The folder must exist before it can be restricted, and it is restricted before the secret is
    // written into it.
    std::filesystem::create_directories(_folder);
    RestrictFolder(_folder);
    WriteOwnerOnly(FileOf(name), secret);
}

void SecretStore::Erase(std::string_view name) const {
    if (_backend == Backend::Keyring) KeyringErase(_folder.string(), std::string(name));
    std::error_code ignored;
    // The error code keeps a failed removal from throwing, though `FileOf` still throws for a
    // refused name.
    std::filesystem::remove(FileOf(name), ignored);
}

void SecretStore::RestrictFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    // Replacing the mode, rather than adding to it, drops what group and others had.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ignored);
}

}  // namespace zindora
