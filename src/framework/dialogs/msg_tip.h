#pragma once

#include <string_view>

#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {

class Group;
class Label;
class UiRect;

/// The toast: a short line across the screen ("Not enough coins") that fades after a moment and
/// goes by itself. Each is made afresh and never reused.
class MsgTip : public Component {
public:
    static void Declare(Declaration<MsgTip>& declare);

    static constexpr std::string_view kTemplate = "Templates/MsgTip";

    void Show(std::string_view content);

protected:
    void Destroyed() override;

private:
    static constexpr float kShowSeconds = 2.5f;
    static constexpr float kFadeSeconds = 0.2f;

    Ref<Label> _text;
    Ref<Group> _group;
    Sequence seq;
};

/// The tip bubble that hangs under a control for a moment: "Unlocks at level 12".
class BubbleTips : public Component {
public:
    static void Declare(Declaration<BubbleTips>& declare);

    static constexpr std::string_view kTemplate = "Templates/BubbleTips";

    /// Without a target the bubble stays where its template put it.
    void Show(std::string_view tips, Node* target);

protected:
    void Destroyed() override;

private:
    static constexpr float kShowSeconds = 1.0f;
    static constexpr float kFadeSeconds = 0.2f;
    /// Room around the text inside the bubble, above and below together.
    static constexpr float kTextMargin = 62.0f;

    void HangUnder(Node& target);

    Ref<Label> _textTips;
    Ref<UiRect> _imageBg;
    Ref<Group> _group;
    Sequence seq;
};

}  // namespace zindora
