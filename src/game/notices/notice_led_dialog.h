#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "game/notices/notice_info.h"

namespace zindora {
class Label;
class UiRect;
}  // namespace zindora

namespace zindora::notices {

/// The marquee across the top of the play scene: the run's unshown "GameLED" notices scroll through
/// its strip one after another, newest first, and it goes away after the last. A notice counts as
/// shown once it has scrolled all the way, so one cut short comes again with the next marquee.
class NoticeLEDDialog : public Component {
public:
    static constexpr const char* kTemplate = "NoticeLEDDialog";
    /// Units per second.
    static constexpr float kSpeed = 60.0f;

    static void Declare(Declaration<NoticeLEDDialog>& declare);

    /// Opens the marquee when none is open and unshown notices wait; null otherwise.
    static NoticeLEDDialog* Create();
    [[nodiscard]] static NoticeLEDDialog* Current() { return _instance.Get(); }

    Ref<Label> _text;
    Ref<UiRect> _rtfContent;

    /// Scrolls the next notice, or closes the marquee after the last.
    void Next();

protected:
    void Destroyed() override;

private:
    void Scroll(int id);
    void Scrolled(int id);

    std::vector<int> _ayLEDInfo;
    static inline Ref<NoticeLEDDialog> _instance;
};

}  // namespace zindora::notices
