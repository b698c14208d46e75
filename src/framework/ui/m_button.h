#pragma once

#include <any>
#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handlers.h"

namespace zindora {

class UiGraphic;

/// The one button of the game: every tappable control of every screen is one. A completed tap
/// announces itself on the bus as "TutorialsTouchButton" (the tutorials wait for it), plays the
/// button's click sound and runs `onClick`. A button that is off still answers a tap through
/// `onUnClick`, so the settings' switches can look off and yet be switched back on. While pressed
/// it may swell. Its on/off state reaches the reactions on its children (`InteractableSetBase`)
/// and, through `InteractableSetState`, the other buttons of its group.
///
/// A button always holds its four lists, empty or not, as one from a template does: so its graphic
/// keeps taking taps while it is off, and such a tap reaches the un-click path. Taps follow one
/// another without a cool-down; owners switch a button off or close its dialog to hold them off.
class MButton : public Component,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler {
public:
    static void Declare(Declaration<MButton>& declare);

    static constexpr std::string_view kTouchEvent = "TutorialsTouchButton";

    [[nodiscard]] bool Interactable() const { return m_interactable; }
    /// Switches the button and tells its group (`eventInteractableState`), even when nothing changed.
    void SetInteractableProperty(bool value);
    /// Switches the button and its reactions, without telling its group.
    void SetInteractable(bool value);
    [[nodiscard]] bool TouchAni() const { return m_touchAni; }

    /// A click from code, exactly as a completed tap: false, and nothing happens, while it is off.
    bool ClickSelf();
    /// The tap-while-off path from code; nothing while the button is on.
    void UnClickSelf();

    /// At once when `delay` is 0, else over `delay` seconds; nothing without a graphic.
    void SetGraphicColor(const Color& color, float delay);
    [[nodiscard]] UiGraphic* GetGraphic() const { return m_graphic.Get(); }

    void PointerDown(const UiPointer& pointer) override;
    void PointerUp(const UiPointer& pointer) override;
    void PointerClick(const UiPointer& pointer) override;

    bool bPlaySound = true;
    std::string sSoundName = "button";
    /// Free for the owner: an index in a list of buttons, a mode.
    int nTag = 0;
    /// Free for the owner: a resource path, a direction word.
    std::string sMsg;
    /// Free for the owner.
    std::any param;

    Event<MButton&> onClick;
    Event<MButton&> onDown;
    Event<MButton&> onUp;
    Event<MButton&> onUnClick;
    /// The visual reactions, registered when the button is created.
    Event<bool> eventInteractable;
    /// The linked buttons, told of changes made through `SetInteractableProperty`.
    Event<bool> eventInteractableState;

protected:
    void Created() override;
    /// A button that its template switched off shows its off look from the first frame.
    void Start() override;
    void Destroyed() override;

private:
    void Swell(float change, std::string_view id, Tween& handle);
    void FindPenetrated();
    void RegisterReactions();
    void Announce();

    bool m_interactable = true;
    bool m_penetrate = false;
    bool m_touchAni = false;
    float m_TADelay = 0.1f;
    float m_TAScale = 0.1f;

    Ref<UiGraphic> m_graphic;
    Ref<Component> anotherPointDownOwner;
    IPointerDownHandler* anotherPointDown = nullptr;
    Tween colorTw;
    Tween scaleDownTw;
    Tween scaleUpTw;
    /// A press grew the button, so its release owes the shrink.
    bool _swollen = false;
};

}  // namespace zindora
