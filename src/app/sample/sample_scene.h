#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handlers.h"

namespace zindora {
class Group;
class InputField;
class Label;
class ListView;
}  // namespace zindora

namespace zindora::app {

/// A plain tappable control of the sample screen: it tells its listeners when it is clicked and
/// sinks a little while pressed. The game's own buttons come with the framework.
class SampleButton : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    static void Declare(Declaration<SampleButton>& declare);

    void PointerDown(const UiPointer& pointer) override;
    void PointerUp(const UiPointer& pointer) override;
    void PointerClick(const UiPointer& pointer) override;

    Event<> onClick;
};

/// The engine's showcase until the game's scenes arrive: toys pile up on the table under a list
/// that scrolls, a name field and a button that pops a dialog. It shows that the interface, the
/// 3D half, the physics and the tweens work together, and it repeats exactly from a seed.
class SampleScene : public Component {
public:
    static void Declare(Declaration<SampleScene>& declare);

    /// The pile's toys, by resource path; the scene drops `pieceCount` of them, drawn by the seed.
    std::vector<std::string> models;
    int pieceCount = 150;
    Ref<ListView> list;
    Ref<Node> dialog;
    Ref<Node> dialogPanel;
    Ref<Label> dialogText;
    Ref<InputField> nameField;

    void OpenDialog();
    void CloseDialog();

protected:
    void Created() override;
    void Start() override;

private:
    void DropPile();
    void BindRow(Node& row, int index);

    Tween _pop;
};

}  // namespace zindora::app
