#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/hook.h"
#include "framework/dialogs/dialog_base.h"

namespace zindora {

/// The short notice before an interstitial advert: the box stands dimmed for a few seconds, the
/// advert starts, and the box leaves a little after, behind the advert. The times run in real
/// time, so a paused game does not hold the advert.
class AdBreakBox : public DialogBase {
public:
    static void Declare(Declaration<AdBreakBox>& declare) { declare.Inherit<DialogBase>(); }

    static constexpr std::string_view kTemplate = "Templates/AdBreakBox";

    /// Seconds from the box to the advert; the app points it at the tuning constants.
    static void SetBreakTimeSource(std::function<float()> source) { _breakTime = std::move(source); }

    /// `action` starts the advert, unless its owner has gone by then.
    void Show(Callback<> action);

protected:
    void Destroyed() override;

private:
    /// How long the box stays after the advert has started.
    static constexpr float kLinger = 2.5f;

    std::int32_t _timeLeft1 = 0;
    std::int32_t _timeLeft2 = 0;

    static inline Hook<float()> _breakTime{"AdBreakBox::breakTime"};
};

}  // namespace zindora
