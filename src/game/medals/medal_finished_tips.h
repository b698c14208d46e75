#pragma once

#include <string_view>

#include "data/design/progress_rows.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {
class Image;
class Label;
class UiRect;
}  // namespace zindora

namespace zindora::medals {

/// The banner that drops in at the top of the screen when a star medal is reached, shines, and
/// goes up again.
class MedalFinishedTips : public Component {
public:
    static void Declare(Declaration<MedalFinishedTips>& declare);
    static constexpr std::string_view kTemplate = "Templates/Medal/MedalFinishedTips";
    static constexpr float kRise = 160.0f;
    /// How long the screen must stand free of dialogs before the tip drops in.
    static constexpr float kQuietSeconds = 0.6f;

    Ref<Node> root;
    Ref<Image> imageIcon;
    Ref<Image> imageShine;
    Callback<> completeCallback;
    /// Run instead when the tip goes before its animation ends (the game quits, the scene is reset),
    /// so that the next tip is not held back for ever.
    Callback<> goneCallback;

    void InitInfo(const cfg_medal& cfg);

protected:
    void Destroyed() override;

private:
    /// Drops in once no dialog stands below it, and again from the start after one interrupts it.
    Routine DropIn(Vec2 rest);
    void Slide(Node& panel, UiRect& rect, Vec2 rest);
    void Done();

    Sequence _sequence;
};

/// The worn medal's picture, wherever a template shows it; it follows a change of medal.
class UpdateMedal : public Component {
public:
    static void Declare(Declaration<UpdateMedal>& declare);

    Ref<Image> imageMedalIcon;
    Ref<Node> tfMedalAnim;
    bool bIsShowAnmim = false;

    void Refresh();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;
};

}  // namespace zindora::medals
