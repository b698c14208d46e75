#pragma once

#include <optional>

#include "data/design/level_rows.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {
class Image;
class Label;
class SkelUIControl;
}  // namespace zindora

namespace zindora::home {

/// The star chest: it fills with the stars won in levels toward a target drawn from
/// `cfgModelChest`, and once claimed the next chest is drawn with any stars left over. The home
/// page shows its progress; the play scene's copy shows the stars of the level being played.
class ModelChestControl : public Component {
public:
    static void Declare(Declaration<ModelChestControl>& declare);
    /// The play scene's copy, which the level's flying stars aim at.
    [[nodiscard]] static ModelChestControl* I() { return _inGame.Get(); }

    Ref<Node> chestParentTran;
    Ref<Label> valueTex;
    Ref<Image> imgProgress;
    bool isInGame = false;
    Ref<Node> tfStar;

    /// Reloads the chest's row, redraws and plays its idle.
    void Init();
    void Add(int num);
    void SetSumStar(int value);
    void RefreshUI();
    void ClickBtnGet();

    /// The row of the current chest, drawing a new one when it is claimed or gone.
    static std::optional<cfgModelChest> RefreshData();
    /// Where the star icon stands over the board, at `height` above the table: the main camera
    /// shows the interface at 100 units to a world unit, its y along the world's z.
    [[nodiscard]] Vec3 StarWorldPosition(float height) const;

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void RewardClosed(bool watched);

    std::optional<cfgModelChest> cfg;
    std::optional<cfgModelChest> _claimedRow;
    Ref<SkelUIControl> _chest;
    Sequence _pulse;
    static inline Ref<ModelChestControl> _inGame;
};

}  // namespace zindora::home
