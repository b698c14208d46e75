#pragma once

#include <string>
#include <string_view>

#include "data/design/progress_rows.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template_ref.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"
#include "game/achievements/achive_mgr.h"

namespace zindora {
class Image;
class Label;
class ListView;
class MButton;
}  // namespace zindora

namespace zindora::achievements {

/// One star of a task's levels, lit once that level is claimed.
class AchiveStarItem : public Component {
public:
    static void Declare(Declaration<AchiveStarItem>& declare);

    Ref<Node> starIcon;

    void SetShow(bool lit);
};

/// One task of the list: its name, what it asks, its level stars, and either its progress, the
/// claim button with the level's reward, or the mark that every level is claimed.
class AchiveCellItem : public Component {
public:
    static void Declare(Declaration<AchiveCellItem>& declare);

    Ref<Label> TextName;
    Ref<Label> TextDesc;
    Ref<Image> ImageIcon;
    Ref<Node> tfStarRoot;
    TemplateRef cellItem;
    Ref<Node> unclaimedMark;
    Ref<Node> TextReceived;
    Ref<MButton> BtnGet;
    Ref<Node> IamgeBarBg;
    Ref<Image> IamgeBar;
    Ref<Label> Textbar;
    Ref<Image> ImagePropIcon;
    Ref<Label> TextPropNum;

    void UpdateData(const cfg_achive& cfg);
    void OnClick();

    [[nodiscard]] const std::string& RewardText() const { return _reward; }

private:
    void ShowRewardDialog(const std::string& reward) const;
    static void JumpToGame();

    cfg_achive _cfg;
    std::string _reward;
};

/// The achievements page: the title and how far the next one is, and the list of tasks, claimable
/// ones first. Opened from the home page's entrance.
class AchiveLayer : public DialogBase {
public:
    static void Declare(Declaration<AchiveLayer>& declare);
    static constexpr std::string_view kTemplate = "Templates/Achive/AchiveLayer";

    static AchiveLayer& Create();

    Ref<Image> ImageIcon;
    Ref<Label> Textbar;
    Ref<Image> IamgeBar;
    Ref<Node> ImageStar;
    Ref<ListView> pScroll;
    Ref<MButton> BtnClose;

    void Refresh();
    void RefreshItems();
    void ShowMoveStar(Ref<Node> star);
    void ClickClose();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void RefreshHeader();
    void BindRow(Node& row, int index);

    Sequence _star;
    Tween _pending;
};

/// The dialog of a task not yet reached: what it asks, its stars, and a button that starts a level.
class AchiveUnFinished : public DialogBase {
public:
    static void Declare(Declaration<AchiveUnFinished>& declare);
    static constexpr std::string_view kTemplate = "Templates/Achive/AchiveUnFinished";

    Ref<Image> ImageIcon;
    Ref<Label> TextDesc;
    TemplateRef cellItem;
    Ref<Node> pLayout;
    Ref<MButton> BtnFinish;
    Ref<MButton> BtnClose;
    Callback<> finish_callback;

    void InitInfo(const cfg_achive& cfg, AchiveStatus status, int level);
    void ClickClose(MButton& button);
    void ClickFinish(MButton& button);
};

/// The banner that drops in when a task's level is reached.
class AchiveFinishedTips : public Component {
public:
    static void Declare(Declaration<AchiveFinishedTips>& declare);
    static constexpr std::string_view kTemplate = "Templates/Achive/AchiveFinishedTips";
    static constexpr float kRise = 160.0f;
    /// How long the screen must stand free of dialogs before the tip drops in.
    static constexpr float kQuietSeconds = 0.6f;

    Ref<Node> root;
    Ref<Label> TextName;
    Ref<Label> TextDesc;
    Ref<Image> ImageIcon;
    Callback<> completeCallback;
    /// Run instead when the tip goes before its animation ends (the game quits, the scene is reset),
    /// so that the next tip is not held back for ever.
    Callback<> goneCallback;

    void InitInfo(const cfg_achive& cfg, int level, int levels);

protected:
    void Destroyed() override;

private:
    /// Drops in once no dialog stands below it, and again from the start after one interrupts it.
    Routine DropIn(Vec2 rest);
    void Done();

    Sequence _sequence;
};

/// The title's icon, wherever a template shows it.
class UpdateAchive : public Component {
public:
    static void Declare(Declaration<UpdateAchive>& declare);

    Ref<Image> imgIco;

    void Refresh();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;
};

/// The account's name, wherever a template shows it.
class UpdateName : public Component {
public:
    static void Declare(Declaration<UpdateName>& declare);

    Ref<Label> nameTex;

    void Refresh();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;
};

/// The home page's entrance to the achievements, with a red dot while a level can be claimed.
class AchiveEntrance : public Component {
public:
    static void Declare(Declaration<AchiveEntrance>& declare);

    Ref<Node> redDot;

    void Click();
    void RefreshRed();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;
};

}  // namespace zindora::achievements
