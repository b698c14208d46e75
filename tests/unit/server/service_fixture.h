#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "server/game_service.h"

namespace zindora::server {

/// What came back from the service, read with curl as the game's client would send it.
struct Answer {
    long status = 0;
    std::string body;
    /// Nothing when the connection itself failed.
    bool connected = true;

    [[nodiscard]] Json JsonBody() const;
};

struct Call {
    std::string method = "GET";
    std::string path;
    std::vector<std::string> headers;
    std::optional<std::string> body;
};

/// A service of its own in a fresh data folder, for one test, on a free loopback port.
class ServiceFixture {
public:
    explicit ServiceFixture(ServiceTiming timing = ServiceTiming::Wall);
    ~ServiceFixture();

    GameService& Service() { return *_service; }
    [[nodiscard]] const GameService& Service() const { return *_service; }
    [[nodiscard]] const std::filesystem::path& DataDir() const { return _dataDir; }
    /// Stops the service and starts another on the same folder.
    void Restart();

    [[nodiscard]] Answer Send(const Call& call) const;
    /// A token for the identity; fails the test when there is none.
    [[nodiscard]] std::string Login(const std::string& provider, const std::string& externalId) const;
    [[nodiscard]] Json LoginReply(const std::string& provider, const std::string& externalId) const;
    [[nodiscard]] Answer Get(const std::string& token) const;
    [[nodiscard]] Answer Post(const std::string& token, const std::string& body) const;
    /// The "data" member of a GET, as text.
    [[nodiscard]] std::string Tables(const std::string& token) const;

private:
    ServiceTiming _timing;
    std::filesystem::path _dataDir;
    std::unique_ptr<GameService> _service;
};

}  // namespace zindora::server
