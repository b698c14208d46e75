#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/game_service.h"
#include "unit/framework/engine_fixture.h"
#include "unit/scratch_folder.h"

namespace zindora::test {

/// An engine on a made-up clock beside a local service of its own, with the request layers pointed
/// at it, for the clients that talk to the game service and the content server.
class ServicesTest : public EngineTest {
public:
    ServicesTest();
    ~ServicesTest() override;

    [[nodiscard]] server::GameService& Service() { return *_service; }
    /// Waits for the service's replies, then runs a frame so that they are delivered.
    void Settle();
    /// A file of the content server, under "/zindora3d/".
    void WriteContent(const std::string& path, const std::string& text) const;

private:
    ScratchFolder _serviceScratch{"service"};
    const std::filesystem::path& _serviceDir = _serviceScratch.Path();
    std::unique_ptr<server::GameService> _service;
};

}  // namespace zindora::test
