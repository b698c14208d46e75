#pragma once

#include "engine/tween/tween.h"
#include "game/home/update_prop.h"
#include "game/play/game_status.h"

namespace zindora {

class Image;
class Label;
class MButton;

/// One prop button of the play screen: the prop's count, or a plus when there is none, or its
/// unlock level under a lock; a badge when the next use is free, a radial mask while it cools
/// down and a bob when a tip points at it.
class UpdatePropExpend : public home::UpdateProp {
public:
    static void Declare(Declaration<UpdatePropExpend>& declare);

    Ref<Node> objAd;
    Ref<Node> objUnlock;
    Ref<Node> objLock;
    Ref<Node> objFree;
    Ref<Node> icon;
    Ref<Node> iconNode;
    Ref<Label> lvTex;
    Ref<Image> imgMask;
    Ref<MButton> pBtn;
    bool isLock = false;

    void Init(bool isLocked, int unlockLv);
    void SetCoolDown(float seconds);
    void SetState(bool locked);
    void Tip(bool isOpen);
    [[nodiscard]] bool IsWatchAdv() const;
    [[nodiscard]] bool IsTipping() const { return _tipping; }
    [[nodiscard]] bool IsCoolingDown() const { return _cooling; }

    void UpdateBtnBuy(int count) override;

protected:
    void Created() override;
    void Destroyed() override;

private:
    void GamePause(bool pause, std::string_view tag);
    void StatusChanged(GameStatus status);
    void EndCoolDown();
    /// The cool-down runs only while the level is played and no dialog pauses it.
    void FollowPauses();

    Tween tw;
    Sequence tipSeq;
    bool _state = false;
    bool _tipping = false;
    bool _cooling = false;
    bool _gamePause = false;
    bool _statusPause = false;
};

}  // namespace zindora
