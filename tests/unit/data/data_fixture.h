#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/player/assemble_db.h"
#include "data/player/db.h"
#include "data/sync/abs_dispatch_servlet.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {

/// The data server as the tables see it: it keeps every post until the test answers it.
class FakeDataServer : public AbsDispatchServlet {
public:
    struct Sent {
        std::string table;
        std::string body;
        PostDone done;
        HttpRequestId id;
        bool aborted = false;
    };

    /// What `DataManager::Logined` does, without the network.
    void Login(const std::string& userid);
    void Logout();

    HttpRequestId Post(std::string_view dbname, const DataInfo& info, PostDone cbFinish) override;
    void Abort(HttpRequestId request) override;
    /// Completes the oldest post still open; an aborted one fails whatever `success` says.
    void Answer(bool success);

    [[nodiscard]] AssembleTable& Table(std::string_view name) const;

    std::vector<Sent> open;
    std::vector<std::string> bodies;

private:
    std::uint64_t _lastId = 0;
};

/// An engine with the 31 tables made on a fake data server.
class DataTest : public EngineTest {
public:
    DataTest();

    [[nodiscard]] static KeyValueStore& Store() { return KeyValueStore::Get(); }

    FakeDataServer server;
};

}  // namespace zindora::test
