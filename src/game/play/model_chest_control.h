#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {

class Label;

/// The star counter of the play screen: the stars won toward the star chest. Every flying star
/// aims at its icon and adds to the total when it lands.
class ModelChestControl : public Component {
public:
    static void Declare(Declaration<ModelChestControl>& declare);
    [[nodiscard]] static ModelChestControl* I() { return _instance.Get(); }

    /// The star icon that the flying stars aim at.
    Ref<Node> tfStar;
    Ref<Label> ttNum;

    /// Redraws the total; at each level start.
    void Init();
    void SetSumStar(int value);
    void Add(int n);
    /// Where the star icon stands over the board, at `height` above the table: the main camera
    /// shows the interface at 100 units to a world unit, its y along the world's z.
    [[nodiscard]] Vec3 StarWorldPosition(float height) const;

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Show();

    static inline Ref<ModelChestControl> _instance;
    Sequence _pulse;
};

}  // namespace zindora
