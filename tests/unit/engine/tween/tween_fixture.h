#pragma once

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace zindora {

/// A tween system on made-up frames, and a value to tween.
class TweenTest : public testing::Test {
protected:
    /// Frames of a tenth of a second keep the expected values round.
    void Step(float seconds = 0.1f, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) tweens.Update(seconds, seconds);
    }

    [[nodiscard]] auto Get() {
        return [this] { return value; };
    }
    [[nodiscard]] auto Set() {
        return [this](float now) { value = now; };
    }

    Random random{7};
    Tweens tweens;
    Object owner;
    float value = 0.0f;
};

}  // namespace zindora
