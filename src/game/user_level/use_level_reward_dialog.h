#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/extend/array_extend.h"

namespace zindora {
class Group;
class Image;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::user_level {

/// The reward's picture and count in the level-up dialog.
class UserLevelRewardItem : public Component {
public:
    static void Declare(Declaration<UserLevelRewardItem>& declare);

    Ref<Image> _iconImg;
    Ref<Label> _valueTex;

    void Init(int id, int count);
};

/// The level-up dialog inside a level: the level's reward, granted the moment it shows, with the
/// offer to double it for a rewarded ad. The level waits from its creation to its destruction; when
/// it goes, the reward flies to its button and the level's continuation runs at the landing.
class UseLevelRewardDialog : public DialogBase {
public:
    static void Declare(Declaration<UseLevelRewardDialog>& declare);
    /// The resource path; it has no folder.
    static constexpr std::string_view kTemplate = "UseLevelRewardDialog";

    /// One reward as shown.
    struct RewardInfo {
        int Id = 0;
        int Value = 0;
        Ref<UserLevelRewardItem> Item;
    };

    Ref<MButton> _btnContinue;
    Ref<MButton> _btnAd;
    Ref<UserLevelRewardItem> _rewardItem;
    Ref<Group> canvasGroupBtn;
    Ref<Group> canvasGroupTitle;
    Ref<Image> Icon;
    Ref<Label> levelTex;

    UseLevelRewardDialog& SetInfo(std::string_view rewards);
    UseLevelRewardDialog& SetInfo(const IntGrid& rewards);
    void Show();
    UseLevelRewardDialog& AddCloseCallback(Callback<> callback);

    void ClickBtnReceive();
    void ClickBtnContinue();

    [[nodiscard]] const std::vector<RewardInfo>& Rewards() const { return _rewardItems; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void InitItems();
    void Grant() const;
    void AdAnswered(std::string result);
    void GiveBackAd();
    void Receive();

    bool _showRewardAd = false;
    bool _closing = false;
    std::vector<RewardInfo> _rewardItems;
    Callback<> _closeCallback;
    Tween _adDelay;
};

}  // namespace zindora::user_level
