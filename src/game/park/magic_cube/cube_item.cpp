/*
 * Keeps a cube's look, box and slide in step with the play. Created finds the box and the view on
 * the same node and remembers the tint and the parent that later calls go back to. The box's
 * enabled state records whether the cell is empty, so SetCollider also decides what IsEmty
 * answers.
 */
#include "game/park/magic_cube/cube_item.h"

#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/sprite_library.h"
#include "engine/world3d/body.h"
#include "engine/world3d/cube_view.h"

namespace zindora::magic_cube {

ZINDORA_COMPONENT(CubeItem);

void CubeItem::Declare(Declaration<CubeItem>& declare) {
    declare.Field("colorSelect", &CubeItem::colorSelect);
    declare.Field("colorHint", &CubeItem::colorHint);
}

void CubeItem::Created() {
    Node& node = GetNode();
    if (Body* body = node.GetComponent<Body>()) {
        body->isTrigger = true;
        _collider = body;
    }
    node.SetLayer(layers::kMiniGame3D);
    if (CubeView* view = node.GetComponent<CubeView>()) {
        _renderer = view;
        _originColor = view->tint;
    }
    // Taken while the cube hangs where Eliminate is to put it back; a later change of parent is
    // not followed.
    tfParent = node.Parent();
}

bool CubeItem::IsEmty() const {
    return !_collider || !_collider->IsEnabledSelf();
}

void CubeItem::SetCollider(bool on) {
    if (_collider) _collider->SetEnabled(on);
}

void CubeItem::SetSelectColor(bool on) {
    if (_renderer) _renderer->SetTint(on ? colorSelect : _originColor);
}

void CubeItem::SetHintShow(bool on) {
    if (_renderer) _renderer->SetTint(on ? colorHint : _originColor);
}

void CubeItem::SetPicture(const Sprite* sprite) {
    if (!_renderer) return;
    if (sprite == nullptr) return _renderer->ClearPicture();
    _renderer->SetPicture(sprite->texture, sprite->frame.uv);
}

void CubeItem::MoveTo(Vec3 local, float seconds) {
    _move.Kill();
    _move = NodeTweens::Move(*this, GetNode(), local, seconds, Space::Local);
}

void CubeItem::StopTweens() {
    _move.Kill();
    // Also ends tweens registered under this node's id that _move does not hold.
    Tweens::Get().Kill(GetNode().Id());
}

void CubeItem::Eliminate() {
    _selected = false;
    // Keeping the local pose can shift the cube in the world, which the hiding below covers.
    if (tfParent) GetNode().SetParent(*tfParent, Keep::LocalPose);
    GetNode().SetActive(false);
    StopTweens();
}

}  // namespace zindora::magic_cube
