#pragma once

#include <string>

#include "data/design/advert_rows.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"

namespace zindora {
class Label;
class MButton;
class VideoPlayer;
}  // namespace zindora

namespace zindora::ads {

/// A house video over the whole screen: the video plays above a strip with the promoted app's
/// icon, name and install button, a countdown runs until the close button appears, and a sound
/// button mutes and unmutes the video. It answers "succ" when closed by its button and "fail" when
/// the video cannot play.
class AdvertisingDialog : public DialogBase {
public:
    static void Declare(Declaration<AdvertisingDialog>& declare);

    Ref<Node> tfBottom;
    Ref<Node> tfTime;
    Ref<VideoPlayer> pVideo;
    Ref<Label> ttTime;
    Ref<MButton> btnClose;
    Ref<MButton> btnSound;

    /// Shows the manager's video and starts it; `callback` hears the result once.
    void Open(Callback<std::string> callback, int videoTimeMAX);

    void ClickClose();
    void ClickSound();
    /// A tap on the sound button while it shows muted.
    void ClickUnBtnSound();
    void ClickInstall();

    [[nodiscard]] const AdvertData& AdsData() const { return adsData; }
    [[nodiscard]] int VideoTimeMax() const { return nVideoTimeMax; }

protected:
    void Destroyed() override;

private:
    void Prepared();
    void CountdownEnded();
    void SetMuted(bool muted);
    void Fail(const std::string& message);
    void CloseWith(const std::string& result);

    Callback<std::string> funcRewardedCall;
    AdvertData adsData;
    int nVideoTimeMax = 15;
    Tween _countdown;
    bool _closing = false;
};

}  // namespace zindora::ads
