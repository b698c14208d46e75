#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "game/park/magic_cube/cube_level.h"

namespace zindora {
class Body;
class CubeView;
struct Sprite;
}  // namespace zindora

namespace zindora::magic_cube {

/// One cube of the block: the picture it bears, the cell it stands for, and how it looks while a
/// finger rests on it. Its box is what a tap's ray meets; once the cube goes to the tray the box is
/// off and its cell counts as empty.
class CubeItem : public Component {
public:
    static void Declare(Declaration<CubeItem>& declare);

    /// A cube fills this much of its cell, so that a thin seam of shade shows each cube apart.
    static constexpr float kFill = 0.94f;

    int _id = 0;
    Cell _index{};
    /// Where its cell stands in the block's content.
    Vec3 OriginPoint{};
    /// In the tray.
    bool _selected = false;
    /// Its place among the block's cubes in the rules.
    int model = -1;
    Color colorSelect{0.1f, 0.9f, 0.1f, 1.0f};
    Color colorHint{1.0f, 0.0f, 0.0f, 1.0f};

    /// Its box is off: the cell counts as empty.
    [[nodiscard]] bool IsEmty() const;
    void SetCollider(bool on);
    void SetSelectColor(bool on);
    void SetHintShow(bool on);
    /// The picture on its faces; none shows the bare cube.
    void SetPicture(const Sprite* sprite);
    /// Slides to a point of its parent, replacing the slide it was on.
    void MoveTo(Vec3 local, float seconds);
    /// Fused: out of the tray, back in the block's content, hidden and still.
    void Eliminate();
    void StopTweens();

protected:
    void Created() override;

private:
    Ref<CubeView> _renderer;
    Ref<Body> _collider;
    Color _originColor = kWhite;
    /// The block's content, where it goes back when fused.
    Ref<Node> tfParent;
    Tween _move;
};

}  // namespace zindora::magic_cube
