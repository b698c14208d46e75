#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class ClipPlayer;
class Element;
struct ClipEvent;

/// The magic wand's show over the board: the screen dims, the wand swoops in and with a flash of
/// its star the chosen pieces vanish (its clip says "ClearUp"), then it spins away and the screen
/// clears ("Close"). Hidden until it plays.
///
///     <MagicWandAnim anim="#MagicWand" maskAnim="#MagicWand/Mask"/>
class MagicWandAnim : public Component {
public:
    static void Declare(Declaration<MagicWandAnim>& declare);

    /// Both play "Show" together: the wand and the dimming under it.
    Ref<ClipPlayer> anim;
    Ref<ClipPlayer> maskAnim;
    Callback<> ClearUpCallback;
    Callback<> CloseCallback;

    void Play();
    [[nodiscard]] bool IsPlaying() const { return GetNode().IsActiveInTree(); }

protected:
    void Created() override;

private:
    void HeardEvent(const ClipEvent& event);
    void ClearUp();
    void Close();
};

/// The win-streak booster at a level's start: the wand clears as many whole triples as the
/// booster's gear gives, before the first tap.
///
///     <MagicWandMgr anim="#MagicWand"/>
class MagicWandMgr : public Component {
public:
    static void Declare(Declaration<MagicWandMgr>& declare);
    [[nodiscard]] static MagicWandMgr* I() { return _instance.Get(); }

    Ref<MagicWandAnim> anim;

    /// Forgets what a level before left.
    void Init();
    /// Clears the triples, then runs `callback`; at once when there is nothing to clear.
    void Execute(Callback<> callback);

    [[nodiscard]] const std::vector<Element*>& Elements() const { return _elements; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void ClearUp();

    static inline Ref<MagicWandMgr> _instance;
    std::vector<Element*> _elements;
};

}  // namespace zindora
