#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "framework/extend/array_extend.h"

namespace zindora::passes {

/// The bubble that tells what a tapped chest, reward cell or store item holds: a row of rewards
/// joined by plus signs, or one line of text. It hangs below the tapped thing, or stands above it
/// where there is no room below, with its arrow pointing at it, opens towards the middle of the
/// screen, and goes with the next touch anywhere. Callers keep no reference to it.
class RoyalPassActivityRewardTip : public Component {
public:
    static constexpr std::string_view kTemplate = "Templates/Activity/RoyalPass/RoyalPassActivityRewardTip";

    static void Declare(Declaration<RoyalPassActivityRewardTip>& declare);

    Ref<Node> itemParentTran;
    Ref<Node> contentsTran;
    Ref<Node> itemObj;
    Ref<Node> nodeTran;
    Ref<Node> upArrowTran;
    Ref<Node> downArrowTran;
    /// The gaps between the tapped thing and the tip; callers set them before showing it.
    float yOffset = 0.0f;
    float xOffset = 0.0f;
    std::vector<Ref<Node>> items;

    /// A tip on the top layer, outside the dialogs showing, so that it never holds the pop-ups up.
    static RoyalPassActivityRewardTip& Create();

    void ShowReward(Node& target, const IntGrid* reward);
    void ShowReward(Node& target, const IntGrid* reward, bool isUp);
    void ShowWord(Node& target, std::string_view word);
    /// Moves the reward row within the tip, after `ShowReward`.
    void SetContentsOffPosition(float x, float y);

    /// The tapped thing's centre in the tip's own space.
    [[nodiscard]] Vec2 TargetPoint(Node& target) const;
    /// Whether a tip measured on `node` fits below a target at `point` (its lower edge on screen).
    [[nodiscard]] bool FitsBelow(Node& node, Vec2 point) const;

protected:
    void Created() override;
    void Update() override;

private:
    void Place(Node& node, Vec2 point, bool isUp, bool isLeft);
    void Fill(const IntGrid& reward);
};

}  // namespace zindora::passes
