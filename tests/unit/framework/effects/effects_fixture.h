#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {

/// An engine with a popping toy's clips: "A" a second long at 30 frames a second, "B" and "C"
/// shorter, "Loop" going round. It keeps the warnings and errors the log writes.
class EffectsTest : public EngineTest {
public:
    EffectsTest() {
        WriteAsset("Animations/Pop.json", R"({
          "frameRate": 30,
          "clips": {
            "A": {"length": 1, "tracks": [{"path": "", "property": "scale",
                  "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [2, 2, 2]}]}],
                  "events": [{"frame": 15, "name": "OnEventFrame", "text": "half"}]},
            "B": {"length": 0.5},
            "C": {"length": 0.3},
            "Loop": {"length": 0.4, "loop": true}
          }})");
        _listening = Log::Listen([this](LogSeverity severity, std::string_view line) {
            if (severity == LogSeverity::Warning || severity == LogSeverity::Error) logged.emplace_back(line);
        });
    }
    ~EffectsTest() override { Log::Unlisten(_listening); }

    /// A node holding a player of the popping clips, created and started.
    ClipPlayer& MakePlayer(const std::string& name = "Pop") {
        Node& node = GetEngine().Tree().Root().AddChild(name);
        ClipPlayer& player = node.AddComponent<ClipPlayer>();
        player.AddClips("Animations/Pop");
        Frame();
        return player;
    }

    Object owner;
    std::vector<std::string> heard;
    std::vector<std::string> logged;

private:
    int _listening = 0;
};

}  // namespace zindora::test
