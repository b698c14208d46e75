#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {

class Element;

/// One slot of the tray: it takes a piece flying in from the board, or gliding in from a
/// neighbour, and holds it on its resting point.
class PlacePoint : public Component {
public:
    static void Declare(Declaration<PlacePoint>& declare);

    /// Where a placed piece rests within the slot.
    Ref<Node> pNode;
    /// A soft shadow on the slot's floor, laid right under the piece resting there.
    Ref<Node> shadow;

    void Init(int index, float offset);
    void Clear();
    /// Flies the piece in; `callback` runs when it has arrived.
    void Place(Element& element, Callback<> callback, bool isUp);
    /// Glides the piece in from another slot.
    void Move(Element& element, Callback<> callback);
    /// Puts the piece in at once, as a resumed level does.
    void SetElement(Element& element);

    bool IsFree = true;
    bool IsPlacing = false;
    Element* PlacedElement = nullptr;
    int Index = 0;

protected:
    void Update() override;

private:
    /// Stands the slot node where this piece's model rests in the tray.
    void PlaceNode(const Element& element);

    float _offset = 0.0f;
    Sequence _place;
    Sequence _up;
    Sequence _move;
};

}  // namespace zindora
