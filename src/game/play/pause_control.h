#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class DialogShow;
class MButton;

/// The pause dialog of a level: how to play, restart, home and resume. Restart and home each cost
/// a life, since they give the attempt up; resume costs nothing. The opener says how the level
/// restarts and how play resumes.
class PauseControl : public Component {
public:
    static void Declare(Declaration<PauseControl>& declare);

    Ref<DialogShow> pDialog;
    Ref<MButton> restartButton;
    Ref<MButton> howToPlayButton;
    Ref<MButton> homeButton;
    Ref<MButton> resumeButton;
    Callback<> func_restart;
    Callback<> func_close;

    void ClickHowToPlay();
    void restartClick();
    void homeClick();
    void closeClick();

protected:
    void Created() override;
    void Start() override;

private:
    void ResumeStep();
    void RestartStep();
    void HomeStep();

    /// Set once a button has chosen a way out, so that no other runs.
    bool _leaving = false;
};

}  // namespace zindora
