#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component_type.h"

namespace zindora {

class Image;
class Label;
class UiGraphic;
class UiRect;

/// A small visual reaction to a button's on/off state, on the button or one of its children: the
/// grey face of a button that is off, its greyed text, a lock that shows. It records its on look
/// when it is created; the button (or an `InteractableSwitch`) registers it when that is created.
class InteractableSetBase : public Component {
public:
    static void Declare(Declaration<InteractableSetBase>& /*declare*/) {}

    /// Applies the on or the off look.
    virtual void Interactable(bool on) = 0;
    /// Records the on look.
    virtual void InitSet() {}

protected:
    void Created() override { InitSet(); }
};

/// A reaction that changes an image, and tells whoever listens after each change.
class InteractableSetImageBase : public InteractableSetBase {
public:
    static void Declare(Declaration<InteractableSetImageBase>& declare) {
        declare.Inherit<InteractableSetBase>();
    }

    [[nodiscard]] Image* GetGraphic() const { return _image.Get(); }

    Event<InteractableSetImageBase&> onLoadCompleted;

protected:
    Ref<Image> _image;
};

/// Swaps the image's sprite for `sprite` while off: the grey face of a button.
class InteractableSetImage : public InteractableSetImageBase {
public:
    static void Declare(Declaration<InteractableSetImage>& declare);
    void Interactable(bool on) override;
    void InitSet() override;

private:
    std::string sprite;
    std::string _sprite_old;
};

/// Gives the rectangle `size` while off.
class InteractableSetSize : public InteractableSetImageBase {
public:
    static void Declare(Declaration<InteractableSetSize>& declare);
    void Interactable(bool on) override;
    void InitSet() override;

private:
    Vec2 size{};
    Ref<UiRect> _rect;
    Vec2 _size_old{};
};

/// Greys the text while off.
class InteractableSetText : public InteractableSetBase {
public:
    static void Declare(Declaration<InteractableSetText>& declare);
    void Interactable(bool on) override;
    void InitSet() override;

private:
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    Ref<Label> _text;
    Color _color_old;
};

/// Recolours the outline of every text on its node while off, each back to its own colour when on.
class InteractableSetOutLine : public InteractableSetBase {
public:
    static void Declare(Declaration<InteractableSetOutLine>& declare);
    void Interactable(bool on) override;
    void InitSet() override;

private:
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    std::vector<Ref<Label>> _labels;
    std::vector<Color> _colors;
};

/// Recolours the drop of every text on its node while off.
class InteractableSetShadow : public InteractableSetBase {
public:
    static void Declare(Declaration<InteractableSetShadow>& declare);
    void Interactable(bool on) override;
    void InitSet() override;

private:
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    std::vector<Ref<Label>> _labels;
    std::vector<Color> _colors;
};

/// Moves its rectangle to `pos` while off.
class InteractableSetPos : public InteractableSetBase {
public:
    static void Declare(Declaration<InteractableSetPos>& declare);
    void Interactable(bool on) override;
    void InitSet() override;

private:
    Vec2 pos{};
    Vec2 oldPos{};
};

/// Shows `objOn` while on and `objOff` while off.
class InteractableSetShow : public InteractableSetBase {
public:
    static void Declare(Declaration<InteractableSetShow>& declare);
    void Interactable(bool on) override;

private:
    Ref<Node> objOn;
    Ref<Node> objOff;
};

/// Shows `obj` only while on.
class InteractableSetSingleShow : public InteractableSetBase {
public:
    static void Declare(Declaration<InteractableSetSingleShow>& declare);
    void Interactable(bool on) override;

private:
    Ref<Node> obj;
};

/// Shows its own node only while on.
class InteractableSetSHowOrHide : public InteractableSetBase {
public:
    static void Declare(Declaration<InteractableSetSHowOrHide>& declare) {
        declare.Inherit<InteractableSetBase>();
    }
    void Interactable(bool on) override { GetNode().SetActive(on); }
};

}  // namespace zindora
