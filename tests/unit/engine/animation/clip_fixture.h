#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/clip_player.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/color.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"

namespace zindora::test {

/// An image as clips see it: a sprite, a colour, an alpha and a fill.
class ClipTestImage : public Component {
public:
    void SetSprite(std::string_view name) { sprite = name; }
    void SetColor(Color tint) { color = tint; }
    void SetAlpha(float value) { alpha = value; }
    void SetFill(float value) { fill = value; }

    std::string sprite;
    Color color;
    float alpha = 1.0f;
    float fill = 0.0f;
};

/// What a template binds to a chest's player.
class ChestProbe : public Component {
public:
    static void Declare(Declaration<ChestProbe>& declare) { declare.Handler("Opened", &ChestProbe::Opened); }

    void Opened(const std::string& clip) { finished.push_back(clip); }

    std::vector<std::string> finished;
};

/// A world on a clock of made-up frames, with the chest of the animation fixtures.
class ClipPlayerTest : public testing::Test {
protected:
    /// A sixteenth of a second adds up without rounding.
    static constexpr double kFrame = 0.0625;

    void Frame(double seconds = kFrame, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            _device.uptime += seconds;
            _clock.Advance(_device);
            _world.RunStarts();
            _world.RunUpdates();
            _world.RunLatePhase();
            _world.EndFrame();
        }
    }

    /// A chest with a lid, a body and a glow, each with an image, and a player holding the chest's
    /// clips.
    ClipPlayer& MakeChest() {
        Node& chest = _world.Root().AddChild("Chest");
        for (const char* part : {"Lid", "Body", "Glow"}) chest.AddChild(part).AddComponent<ClipTestImage>();
        ClipPlayer& player = chest.AddComponent<ClipPlayer>();
        player.AddClips("Animations/Chest");
        return player;
    }

    [[nodiscard]] ClipTestImage& Image(const ClipPlayer& player, std::string_view part) const {
        return *player.GetNode().Find(part)->GetComponent<ClipTestImage>();
    }

    /// Writes every moment the player reports as "start:idle", "event:Bounce", "complete:idle",
    /// "finish:open".
    void Listen(ClipPlayer& player) {
        player.onStart.Add({&_owner, [this](const std::string& clip) { heard.push_back("start:" + clip); }});
        player.onEvent.Add(
            {&_owner, [this](const ClipEvent& event) { heard.push_back("event:" + event.name); }});
        player.onComplete.Add(
            {&_owner, [this](const std::string& clip) { heard.push_back("complete:" + clip); }});
        player.onFinish.Add(
            {&_owner, [this](const std::string& clip) { heard.push_back("finish:" + clip); }});
    }

    Assets _assets{{"tests/fixtures/animation"}};
    DeviceTime _device;
    Clock _clock{_device};
    World _world;
    Object _owner;
    std::vector<std::string> heard;
};

}  // namespace zindora::test
