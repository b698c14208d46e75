#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {
class Image;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::home {

/// The big play button of the home page. With lives it starts the player's next level at once;
/// without, it opens the energy dialog, which starts the level when lives were had or goes to the
/// shop when coins are short. Its look says whether the next level is a fast one or comes in waves.
class LevelStartButton : public Component {
public:
    static void Declare(Declaration<LevelStartButton>& declare);
    static constexpr std::string_view kGameScene = "GameScene";

    Ref<MButton> button;
    Ref<Label> valueTex;
    Ref<Image> bgImg;
    /// [0] a plain level, [1] a special one.
    std::vector<std::string> bgSprites;
    Ref<Image> iconImg;
    /// [0] a fast level, [1] a level in waves.
    std::vector<std::string> iconSprites;

    void Click();
    /// Enters the next level; the play scene sets itself up for it.
    static void EnterLevel();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void DrawLook();
};

}  // namespace zindora::home
