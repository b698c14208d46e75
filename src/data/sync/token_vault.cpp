/*
 * Holds the newest token in memory and moves it to the secret store when the engine commits a
 * frame. Stage replaces the pending pair, Read looks at that pair before the store, and Flush
 * writes or erases the secret and then forgets the pair.
 */
#include "data/sync/token_vault.h"

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace zindora {
namespace {

constexpr const char* kName = "account-token";

}  // namespace

TokenVault& TokenVault::I() {
    static TokenVault vault;
    return vault;
}

SecretStore TokenVault::Store() const {
    const std::filesystem::path folder =
        Engine::Exists() ? Engine::Get().DataDir() : std::filesystem::path(".");
    return SecretStore(folder, _backend);
}

std::optional<std::string> TokenVault::Read(std::string_view userid) {
    // The pending pair wins over the store, so a token reads back in the same frame. After a
    // staged removal this gives an empty string, not nothing.
    if (_staged && _staged->first == userid) return _staged->second;
    const auto text = Store().Read(kName);
    if (!text) return std::nullopt;
    const auto kept = TryParseJson(*text);
    if (!kept || !kept->is_object()) return std::nullopt;
    const auto user = kept->find("userid");
    const auto token = kept->find("token");
    if (user == kept->end() || token == kept->end() || !user->is_string() || !token->is_string())
        return std::nullopt;
    if (user->get<std::string>() != userid) return std::nullopt;
    return token->get<std::string>();
}

void TokenVault::Stage(std::string_view userid, std::string_view token) {
    _staged.emplace(std::string(userid), std::string(token));
    FollowEngine();
    // Without an engine no commit will come, so the pair is written at once.
    if (!Engine::Exists()) Flush();
}

void TokenVault::Flush() {
    if (!_staged) return;
    const auto [userid, token] = *_staged;
    try {
        if (token.empty()) {
            Store().Erase(kName);
        } else {
            Json kept = {{"userid", userid}, {"token", token}};
            Store().Write(kName, JsonText(kept));
        }
        // Reached only when the store did not throw; after an error the pair stays and the next
        // commit tries again.
        _staged.reset();
    } catch (const Error& error) {
        Log::Error("The sign-in could not be kept for the next start: {}", error.what());
    }
}

void TokenVault::FollowEngine() {
    if (!Engine::Exists() || _engine == Engine::Get().Id()) return;
    _engine = Engine::Get().Id();
    SecretStore::RestrictFolder(Engine::Get().DataDir());
    Engine::Get().Tree().commit.Add({this, &TokenVault::Flush});
}

}  // namespace zindora
