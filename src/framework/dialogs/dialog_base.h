#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {

class Group;
class Image;

/// What the common dialog template (`Templates/Dialog.xml`) tells every dialog made from it: its
/// dimming layer and its panel. A dialog's own component finds them here unless its template names
/// others, so a variant of the template states only what it adds. A dialog whose template holds the
/// common one as a child panel finds them on that panel.
class DialogParts : public Component {
public:
    static void Declare(Declaration<DialogParts>& declare);

    Ref<Image> mask;
    Ref<Node> panel;
};

/// The base of every dialog: a full-screen dimming layer that fades in and out, a panel that drops
/// in and leaves, and a close that takes the dialog out of play at once, takes it off the list of
/// dialogs showing, destroys it and only then calls back. There is no stack and no back key: a
/// dialog closes through its own buttons, and any number may be open under the roots their
/// openers chose.
///
///     auto& energy = SceneMgr::AddTopNode<EnergyDialog>("Templates/EnergyDialog");
///     energy.Open_();                              // up 0.3 s later
///     energy.Close_({this, &HomePage::Refresh});   // runs once the dialog has gone
class DialogBase : public Component {
public:
    static void Declare(Declaration<DialogBase>& declare);

    /// The dimming layer, whose alpha fades; the image on the dialog's own node when none is named.
    Ref<Image> imgMask;
    /// The panel that pops; a dialog without one opens and closes at once.
    Ref<Node> tfRoot;
    /// The panel's rest position, read on creation; the pops use its x and y.
    Vec3 vecOrign{};
    /// The input switch of the dialog's own node.
    Ref<Group> canvasGroup;
    /// How dark the layer dims the screen, 0 to 1.
    float fMaskAlpha = 0.8f;

    /// Dims the screen and pops the panel in; `callback` runs when the panel has settled.
    void Open_(Callback<> callback = nullptr);
    /// Takes the dialog out of play, pops the panel out, then takes it off the showing list,
    /// destroys it and runs `callback`. Called again, only the last callback runs; a dialog
    /// destroyed meanwhile runs none.
    void Close_(Callback<> callback = nullptr);
    /// The layer alone, for dialogs that move their own panel.
    void ShowMask();
    void HideMask();
    /// Taps go through the whole dialog, its layer included, to what lies beneath.
    void CloseOperation();
    void SetMaskLayer(Image* image);
    void CreateMaskLayer();
    void CreateCanvasGroup_();

protected:
    /// An override runs the base first, then wires its own buttons.
    void Created() override;
    /// An override runs the base first, then cancels its own timers and tweens.
    void Destroyed() override;

private:
    void Finish(Callback<> callback);

    Tween _twMaskShow;
    Tween _twMaskHide;
    Sequence _twOpen;
    Sequence _twClose;
};

}  // namespace zindora
