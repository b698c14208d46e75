#pragma once

#include <optional>

#include "data/design/store_rows.h"
#include "data/player/prop_id.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "framework/dialogs/dialog_base.h"
#include "game/store/store_types.h"

namespace zindora {
class Image;
class Label;
}  // namespace zindora

namespace zindora::home {

/// Opened by the play scene right after the player used his last piece of a prop: it offers that
/// prop's shortage pack from the store. While it is open over a level the level waits.
class PropNotEnoughDialog : public DialogBase {
public:
    static void Declare(Declaration<PropNotEnoughDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/PropNotEnoughDialog";
    static constexpr std::string_view kPauseTag = "PropNotEnough";

    Ref<Image> iconImg;
    Ref<Label> numTex;
    /// Run once the dialog has gone, with whether a pack was bought.
    Callback<bool> cback;

    /// The prop's shortage pack from the store. Without one there is nothing to offer, and the
    /// dialog closes again at once, the level let go.
    void Show(PropID propId, bool isPause, bool isHideBanner);
    [[nodiscard]] bool HasOffer() const { return _hasOffer; }

    void ClickFull();
    void ClickClose();
    void CloseSelf(bool isBuySuccess);

protected:
    void Created() override;
    void Destroyed() override;

private:
    /// Any purchase granted while the dialog is open closes it: the pack's goods come from the store.
    void _iAPBuySuc(store::GiftType type);

    std::optional<cfbt_Stores> cfg;
    PropID _propId = PropID::Hint;
    bool _isPauseGame = false;
    bool _isHideBanner = false;
    bool _hasOffer = false;
    bool _closing = false;
};

}  // namespace zindora::home
