#pragma once

#include <deque>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class Element;
class Label;
struct cfgModel;

/// The panel of the special-piece guide: what the pointed kind does.
///
///     <ElementGuideView descTex="#Panel/Text" rootNode="#Panel"/>
class ElementGuideView : public Component {
public:
    static void Declare(Declaration<ElementGuideView>& declare);

    Ref<Label> descTex;
    Ref<Node> rootNode;

    void Init() { Hide(); }
    void Show(const cfgModel& config);
    void Hide();
};

/// The first meeting with a special piece: on the levels that the design lists, the clock stops, a
/// pointer floats over each piece of that kind in turn, only the pointed piece can be touched, and
/// once the last of them is in the tray the clock and the whole board come back.
///
///     <ElementGuideMgr hideNode="#Pointer"/>
class ElementGuideMgr : public Component {
public:
    static void Declare(Declaration<ElementGuideMgr>& declare);
    [[nodiscard]] static ElementGuideMgr* I() { return _instance.Get(); }

    /// The pointer's node.
    Ref<Node> hideNode;

    void Init(ElementGuideView* view);
    /// Starts the guide when this level has one and its pieces are on the board.
    bool CheckGuide();
    [[nodiscard]] bool IsRunning() const { return _isMove; }
    [[nodiscard]] const Element* Guided() const { return _guided; }

protected:
    void Created() override;
    void Destroyed() override;
    void Update() override;

private:
    void Guide_();
    void End_();
    void HidePointer();
    void Follow();

    static inline Ref<ElementGuideMgr> _instance;
    bool _isMove = false;
    bool _isHidden = true;
    std::deque<Element*> _queue;
    Element* _guided = nullptr;
    Ref<ElementGuideView> _view;
};

}  // namespace zindora
