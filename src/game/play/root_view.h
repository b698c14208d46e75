#pragma once

#include <optional>

#include "data/design/store_rows.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "game/store/store_types.h"

namespace zindora {

class MButton;
class UiRect;

/// The play screen's frame: the pause button, the no-ads button and the play area that sizes the
/// board. The pause button stays away from the first two lessons, where there is nothing to pause
/// for; the no-ads button shows only where the offer can be bought.
class RootView : public Component {
public:
    static void Declare(Declaration<RootView>& declare);
    static constexpr const char* kPauseDialog = "Templates/PauseDialog";

    Ref<MButton> noAdsButton;
    Ref<MButton> pauseButton;
    Ref<UiRect> gameBoundary;

    void Init() { ShowUI_(); }
    void ShowUI_();
    void ClickPause();
    void ClickNoAds();
    /// Any purchase may have removed the ads or changed the offer.
    void BuySucc_(store::GiftType type);

protected:
    /// The store row of the remove-ads offer when the store sells it now.
    [[nodiscard]] static std::optional<cfbt_Stores> NoAdsRow();

    void Created() override;
    void Destroyed() override;
};

}  // namespace zindora
