#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "game/store/store_types.h"

namespace zindora {
class DialogShow;
class Label;
}  // namespace zindora

namespace zindora::home {

class BuyPropItem;

/// Where the player gets lives when he has none or wants more: a fixed number for coins, one for a
/// rewarded ad, or a store pack of unlimited lives for some hours. Opened by the lives counter's plus
/// and by the level button when lives are out; the opener says what follows once lives were had and
/// what to do when coins are short. Every way out closes the dialog before it calls back.
class EnergyDialog : public Component {
public:
    static void Declare(Declaration<EnergyDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/EnergyDialog";

    /// On the top layer; either callback may be empty.
    static EnergyDialog& Create(Callback<> cback, Callback<> goldInsufficientCall);

    Ref<DialogShow> pDialog;
    /// The slots for the unlimited-lives packs.
    std::vector<Ref<BuyPropItem>> items;
    Ref<Label> goldTex;
    Ref<Label> goldEnergyNumTex;
    Ref<Label> adEnergyNumTex;

    void ClickBuy();
    void ClickBtnAdv();
    void ClickClose();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void BuySucc_(store::GiftType type);
    void AdAnswered(std::string result);

    Callback<> _cback;
    Callback<> _goldInsufficientCall;
    bool _done = false;
};

}  // namespace zindora::home
