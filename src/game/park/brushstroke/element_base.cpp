/*
 * Draws a cell by giving its front and its outline the same picture and scaling the node to the
 * cell. The outline's active flag is itself the selection state, so a cell without an outline
 * never counts as selected.
 */
#include "game/park/brushstroke/element_base.h"

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/world3d/sprite_view.h"

namespace zindora::park::brushstroke {

ZINDORA_COMPONENT(ElementBase);

void ElementBase::Declare(Declaration<ElementBase>& declare) {
    declare.Field("_tfFbx", &ElementBase::_tfFbx);
    declare.Field("_outline", &ElementBase::_outline);
    declare.Field("tfModelNode", &ElementBase::tfModelNode);
}

void ElementBase::Init(int modelId, int size) {
    nModelId = modelId;
    const std::string picture = Format("Activity/Textures/{0}", modelId);
    if (_tfFbx) _tfFbx->SetTexture(picture);
    if (_outline) _outline->SetTexture(picture);
    // A cell of 110 pixels less the margin of 10 comes to 1.0 at a hundred interface units a world
    // unit, and to 1.3 for a large picture.
    float scale = static_cast<float>(size - kCellMargin) / kUiUnitsPerWorldUnit;
    if (modelId >= kLargeFirst && modelId <= kLargeLast) scale += kLargeExtra;
    GetNode().SetLocalScale(Vec3(scale));
}

void ElementBase::SetSelect(bool on) {
    if (_outline) _outline->GetNode().SetActive(on);
}

bool ElementBase::IsSelect() const {
    return _outline && _outline->GetNode().IsActiveSelf();
}

void ElementBase::Clear() {
    if (_tfFbx) _tfFbx->SetTexture({});
    if (_outline) _outline->SetTexture({});
    SetSelect(false);
}

void ElementBase::UpdateSiblingIndex(int row) {
    // With 5 cells in a row, the cell at x 2, y 3 gets index 2 + 5 * 3 = 17.
    GetNode().SetSiblingIndex(loc[0] + row * loc[1]);
}

}  // namespace zindora::park::brushstroke
