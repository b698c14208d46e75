#include "data/sync/secret_field.h"

#include "data/sync/token_vault.h"

namespace zindora {

void SecretField::WriteLocal(KeyValueStore& store, const std::string& key) const {
    // A build that kept the token in the clear leaves nothing of it behind.
    store.Delete(key);
    TokenVault::I().Stage(_userid.Get(), Value());
}

bool SecretField::ReadLocal(const KeyValueStore& /*store*/, const std::string& /*key*/) {
    Mutable() = TokenVault::I().Read(_userid.Get()).value_or(std::string());
    return true;
}

void SecretField::DeleteLocal(KeyValueStore& store, const std::string& key) const {
    store.Delete(key);
    TokenVault::I().Stage(_userid.Get(), {});
}

}  // namespace zindora
