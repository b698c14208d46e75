#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {

class Element;
class Image;
class MButton;

/// The hand of the very first level: it points at the lesson's pieces one after the other and,
/// while it shows, only the spot under it takes a tap; pressing there lifts the piece and letting
/// go sends it to the tray.
class TeatherHand : public Component {
public:
    static void Declare(Declaration<TeatherHand>& declare);
    [[nodiscard]] static TeatherHand* I() { return _instance.Get(); }

    Ref<Node> hand;
    Ref<MButton> btn;
    Ref<Image> uiMask;
    std::vector<Element*> guideElements;

    void AddElements(const std::vector<Element*>& elements);
    void Show(Vec3 position);
    void Hide(bool hidden);
    [[nodiscard]] bool IsGuiding() const { return !guideElements.empty(); }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Press();
    void Release();
    void SetMask(bool on);
    void SkipTaken();

    static inline Ref<TeatherHand> _instance;
    Sequence _tap;
};

}  // namespace zindora
