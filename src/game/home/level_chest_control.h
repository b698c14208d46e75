#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {
class Image;
class Label;
class MButton;
class SkelUIControl;
}  // namespace zindora

namespace zindora::home {

/// The chest that fills with levels won. Each chest spans the levels of a row of `cfgLevelChest`;
/// after the last row a chest of the repeating row follows without end, with a coin amount drawn
/// anew. On the home page it shows its progress; in the victory dialog it counts up the win and
/// opens by itself when full. It pays once: the chest empties the moment it is claimed.
class LevelChestControl : public Component {
public:
    static void Declare(Declaration<LevelChestControl>& declare);
    static constexpr float kCountSeconds = 1.0f;
    static constexpr float kNextDelay = 0.5f;

    /// The chest's span and progress as the tables and the player's levels say.
    struct ChestData {
        int nMax = 0;
        int nCur = 0;
        std::string sRewards;
    };
    /// Steps the stored chest back while it is ahead of the player; `draw` picks the repeating
    /// chest's coins in [a, b].
    [[nodiscard]] static ChestData Compute(const std::function<int(int, int)>& draw);

    bool isVictory = false;
    Ref<Node> chestParentTran;
    Ref<Label> ttNum;
    Ref<Image> imgProgress;
    Ref<MButton> btnGet;

    void ClickBtnGet();
    [[nodiscard]] bool Received() const { return bReceived; }

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void ShowChest();
    void SetChestData();
    void DrawProgress();
    void DrawCount(float value);
    void CountEnded();
    void Claim();
    void RewardClosed(bool watched);

    bool bReceived = false;
    bool _counting = false;
    bool _claimed = false;
    int nMax = 0;
    int nCur = 0;
    std::string sRewards;
    Ref<SkelUIControl> _chest;
    Tween _countTw;
    Tween _nextTw;
};

}  // namespace zindora::home
