#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "framework/dialogs/dialog_base.h"
#include "game/popups/eject_item.h"

namespace zindora {
class Label;
class MButton;
}  // namespace zindora

namespace zindora::store {

/// The double-reward promotion's banner: how much more the store's packs give now, and a button to
/// the Shop tab.
class StoreMultipleDialog : public DialogBase {
public:
    static constexpr const char* kTemplate = "Templates/Activity/StorePromotions/StoreMultipleDialog";

    static void Declare(Declaration<StoreMultipleDialog>& declare);

    Ref<Label> saleText;
    Callback<> closeCallback;

    /// Selects the Shop tab, then closes.
    void JumpStore();
    void OnClickClose();

protected:
    void Start() override;
};

/// Pops the promotion's banner up once per promotion through the home screen's queue.
class StorePromotionsEntrance : public popups::EjectItem {
public:
    static void Declare(Declaration<StorePromotionsEntrance>& declare);

    StorePromotionsEntrance() { functionType = FunctionType::StorePromotions; }

    void Init() override {}
    bool Eject() override;
};

}  // namespace zindora::store
