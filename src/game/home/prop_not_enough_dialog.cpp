#include "game/home/prop_not_enough_dialog.h"

#include <string>
#include <utility>

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"

namespace zindora::home {

ZINDORA_COMPONENT(PropNotEnoughDialog);

void PropNotEnoughDialog::Declare(Declaration<PropNotEnoughDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("iconImg", &PropNotEnoughDialog::iconImg);
    declare.Field("numTex", &PropNotEnoughDialog::numTex);
    declare.Handler("ClickFull", &PropNotEnoughDialog::ClickFull);
    declare.Handler("ClickClose", &PropNotEnoughDialog::ClickClose);
}

void PropNotEnoughDialog::Show(PropID propId, bool isPause, bool isHideBanner) {
    _propId = propId;
    _isPauseGame = isPause;
    _isHideBanner = isHideBanner;
    if (_isPauseGame) DispatcherMgr::Emit("GamePause", true, std::string(kPauseTag));
    if (iconImg) {
        iconImg->SetSprite(Format("Props/prop{0}", static_cast<int>(propId)));
        iconImg->SetNativeSize();
    }
    // The shortage packs are rows of the store's catalogue, which this build does not sell from.
    _hasOffer = false;
    if (!_hasOffer) {
        CloseSelf(false);
        return;
    }
    Open_();
}

void PropNotEnoughDialog::ClickFull() {
    // A purchase needs the payment service; without an offer there is nothing to buy.
    if (!_hasOffer) CloseSelf(false);
}

void PropNotEnoughDialog::ClickClose() {
    CloseSelf(false);
}

void PropNotEnoughDialog::CloseSelf(bool isBuySuccess) {
    if (std::exchange(_closing, true)) return;
    if (_isPauseGame) DispatcherMgr::Emit("GamePause", false, std::string(kPauseTag));
    Close_(Unowned([callback = cback, isBuySuccess] { callback(isBuySuccess); }));
}

}  // namespace zindora::home
