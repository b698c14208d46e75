#pragma once

#include <functional>
#include <map>
#include <string>

#include "data/player/prop_id.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "game/rewards/reward_type.h"

namespace zindora {

class MButton;
class UpdatePropExpend;

/// The four prop buttons of the play screen: hint, freeze, undo and refresh. A tap uses the prop
/// when the level is played and the effect can happen now, spending a free use first and a prop
/// from the bag after; with none left it offers to buy one or watch an ad for it.
class PropControl : public Component {
public:
    static void Declare(Declaration<PropControl>& declare);
    [[nodiscard]] static PropControl* I() { return _instance.Get(); }

    /// The gift offer that a closed buy dialog pops for a prop.
    enum GiftTriggerType { CommonProp = 4, HintProp = 6, FreezeProp = 7, BackProp = 8, RefreshProp = 9 };
    [[nodiscard]] static int GetGiftTriggerType(PropID kind);

    /// The dialogs of the store, which come with it: the buy dialog of a prop (its watched ad and
    /// its close answered through the callbacks) and the out-of-props offer.
    struct StoreDoor {
        std::function<bool()> isReady;
        std::function<void(PropID kind, REWARD_PLACE place, Callback<> watched, Callback<> closed)> buyProp;
        std::function<void(PropID kind)> propNotEnough;
        std::function<void(int giftTriggerType)> popGift;
    };
    static void SetStoreDoor(StoreDoor door);

    Ref<UpdatePropExpend> pPropHint;
    Ref<UpdatePropExpend> pPropFreeze;
    Ref<UpdatePropExpend> pPropBack;
    Ref<UpdatePropExpend> pPropRefresh;
    std::map<PropID, Ref<UpdatePropExpend>> updatePropExpendDic;
    bool isCanUseProp = true;

    void Init();
    void ClickBtnHint();
    void ClickBtnFreeze();
    void ClickBtnBack();
    void ClickBtnRefresh();
    void ShowBackHand(bool isShow);
    void CanUseProp() { isCanUseProp = true; }
    void NotCanUseProp() { isCanUseProp = false; }
    [[nodiscard]] UpdatePropExpend* Button(PropID kind) const;

protected:
    void Created() override;
    void Destroyed() override;

private:
    void _checkUse(PropID kind, REWARD_PLACE place);
    void _modify(PropID kind, int n);
    void Use_(PropID kind);
    [[nodiscard]] static bool _canUse(PropID kind);
    void OpenBuy(PropID kind, REWARD_PLACE place);
    void Watched(PropID kind);
    void CoolDown(std::string prop, float seconds);
    void BackLock(bool locked);

    static inline Ref<PropControl> _instance;
};

}  // namespace zindora
