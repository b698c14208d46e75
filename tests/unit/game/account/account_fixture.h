#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "game/account/platform_type.h"
#include "unit/framework/engine_fixture.h"
#include "unit/server/service_fixture.h"

namespace zindora::account {
class LoginFinishListen;
}

namespace zindora::test {

/// The player's tables on the real data manager, a local game service of the test's own, and the
/// run's reconciliation listening, as the game has them once its start-up scene stands.
class AccountTest : public EngineTest {
public:
    AccountTest();
    ~AccountTest() override;

    /// Frames until `done` holds, the service answering between them; false after `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0);
    /// Frames for `seconds`, the service answering between them.
    void RunServed(double seconds);
    /// The requests the service answered since the last call, as "POST /data 200 user ... keys".
    [[nodiscard]] std::vector<std::string> Requests();
    /// The tables the service keeps for a platform account, logged in over the wire.
    [[nodiscard]] Json ServerTables(const std::string& provider, const std::string& externalId) const;

    /// The states "Guest_Login" carried, in order.
    std::vector<account::GuestLoginState> guestLogin;
    server::ServiceFixture service;
    account::LoginFinishListen* listen = nullptr;
    /// The top root, where the login's dialogs open.
    Node* top = nullptr;

private:
    struct Listener : Object {
        void Heard(account::GuestLoginState state);
        std::vector<account::GuestLoginState>* states = nullptr;
    } _listener;
};

}  // namespace zindora::test
