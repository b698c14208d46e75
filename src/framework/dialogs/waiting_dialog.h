#pragma once

#include <functional>

#include "engine/core/hook.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/scenes/waiting_overlay.h"

namespace zindora {

class Label;

/// The overlay that blocks the screen while the game waits for a server, an advert or the store.
/// It takes every tap at once, and shows its dimming and spinner only once the wait has lasted,
/// so a quick reply never flashes anything. `SceneMgr::OpenWaiting` makes it and reuses it.
class WaitingDialog : public DialogBase, public IWaitingOverlay {
public:
    static void Declare(Declaration<WaitingDialog>& declare);

    static constexpr std::string_view kTemplate = "Template/WaitingDialog";

    /// Whether the store can sell yet; the app points it at the store service.
    static void SetStoreReadySource(std::function<bool()> ready) { _storeReady = std::move(ready); }

    void Show(float fDestroyTime, float fShowTime, Callback<> callback, bool b_destroy) override;
    void ShowIAPLoading(float fDestroyTime, float fShowTime, Callback<> callback, bool b_destroy) override;
    void SetOnIAPLoadingSuc(Callback<> ready) override { OnIAPLoadingSuc = std::move(ready); }
    void Progress(float va) override;
    void Destroy_() override;

    [[nodiscard]] bool IsCanShow() const { return isCanShow; }

    Ref<Label> valueTex;
    Ref<Node> valueObj;
    Callback<> OnIAPLoadingSuc;

protected:
    void Update() override;
    void Destroyed() override;

private:
    static constexpr float kSpinDegreesPerSecond = 100.0f;

    void ShowStep();
    void EndStep(const Callback<>& callback, bool destroy);
    void PollStore(int seconds);

    bool isCanShow = false;
    Tween checkTw;
    Sequence showSeq;

    static inline Hook<bool()> _storeReady{"WaitingDialog::storeReady"};
};

}  // namespace zindora
