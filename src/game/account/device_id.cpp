/*
 * Reads the id from the secret store and, when none is kept or the kept one is empty, writes a new
 * one made from 16 random bytes before returning it.
 */
#include "game/account/device_id.h"

#include "engine/core/secrets.h"
#include "engine/engine.h"

namespace zindora::account {
namespace {

constexpr const char* kSecretName = "device_id";
constexpr std::size_t kIdBytes = 16;

}  // namespace

std::string DeviceId::Get() {
    const SecretStore store(Engine::Get().DataDir(), _backend);
    if (auto kept = store.Read(kSecretName); kept && !kept->empty()) return *kept;
    std::string made = RandomHex(kIdBytes);
    store.Write(kSecretName, made);
    return made;
}

}  // namespace zindora::account
