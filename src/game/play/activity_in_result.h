#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class Image;
class Label;

/// One entry of the strip on the result screens: a running activity that the level counts for,
/// with the points a win brought it.
class ActivityInResult : public Component {
public:
    static void Declare(Declaration<ActivityInResult>& declare);

    Ref<Image> _imageIcon;
    Ref<Label> _textAddNum;

    [[nodiscard]] virtual bool IsOpen() const { return false; }
    [[nodiscard]] virtual int GetScore() const { return 0; }
    /// Shows the entry when its activity is open, with its score on a victory.
    void Init();
    [[nodiscard]] std::string GetIconSprite() const;
};

/// The win-streak booster: one gear step a win.
class BoosterActivtyInResult : public ActivityInResult {
public:
    static void Declare(Declaration<BoosterActivtyInResult>& declare);
    [[nodiscard]] bool IsOpen() const override;
    [[nodiscard]] int GetScore() const override;
};

/// The main battle pass. It has no season in the game yet, so it stays closed.
class RoyalPassActivityResult : public ActivityInResult {
public:
    static void Declare(Declaration<RoyalPassActivityResult>& declare);
};

/// The short battle pass while its issue runs and still counts points.
class ShortBattlePassResult : public ActivityInResult {
public:
    static void Declare(Declaration<ShortBattlePassResult>& declare);
    [[nodiscard]] bool IsOpen() const override;
    [[nodiscard]] int GetScore() const override;
};

/// The stars collected in the level, always shown.
class StarLevelInResult : public ActivityInResult {
public:
    static void Declare(Declaration<StarLevelInResult>& declare);
    [[nodiscard]] bool IsOpen() const override { return true; }
    [[nodiscard]] int GetScore() const override;
};

/// The teams' treasure hunt; closed until teams open.
class TreasureHuntActivityInResult : public ActivityInResult {
public:
    static void Declare(Declaration<TreasureHuntActivityInResult>& declare);
};

/// The strip itself: one large entry alone, or the open entries side by side.
class ActivityInResultMgr : public Component {
public:
    static void Declare(Declaration<ActivityInResultMgr>& declare);
    [[nodiscard]] static ActivityInResultMgr* I() { return _instance.Get(); }

    std::vector<Ref<ActivityInResult>> _allActivityInResults;
    Ref<Node> _mulRootObj;
    Ref<Node> _singelRootObj;
    Ref<Image> _imageSingleIcon;
    Ref<Label> _textSingleScore;
    bool bIsShow = false;
    bool bIsVictory = true;
    bool bInitialized = false;

    /// Builds the strip once.
    void Initialized();
    void ShowMoveAnim();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    static inline Ref<ActivityInResultMgr> _instance;
};

/// Whether the result screen's strip counts scores: a victory's strip does, a failure's does not.
[[nodiscard]] bool ActivityInResultIsVictory();

}  // namespace zindora
