/*
 * Keeps one label in step with one prop's count in the bag. `Refresh` reads the bag and writes the
 * number at once, while `UpdateText` works from the two numbers the change event carries and runs
 * the label from one to the other. Both end in `UpdateBtnBuy`, so the marker follows the final
 * count. The bus and language subscriptions last from `Enabled` to `Disabled`.
 */
#include "game/home/update_prop.h"

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/count_text.h"
#include "framework/language/language_manager.h"
#include "framework/tween/motion_module_extend.h"
#include "framework/ui/m_button.h"
#include "game/home/scene_main_bottom.h"
#include "game/rewards/global_messages.h"
#include "services/analytics/log_event.h"

namespace zindora::home {

namespace {

constexpr std::string_view kCoinTip = "Language332";

}  // namespace

ZINDORA_COMPONENT(UpdateProp);

void UpdateProp::Declare(Declaration<UpdateProp>& declare) {
    declare.Field("ttNum", &UpdateProp::ttNum);
    declare.Field("kProp", &UpdateProp::kProp);
    declare.Field("objBtnBuy", &UpdateProp::objBtnBuy);
    declare.Field("imageIcon", &UpdateProp::imageIcon);
    declare.Field("btnIcon", &UpdateProp::btnIcon);
    declare.Field("addBtn", &UpdateProp::addBtn);
    declare.Handler("ClickAdd", &UpdateProp::ClickAdd);
}

void UpdateProp::Created() {
    if (ttNum) ttNum->SetText("");
}

void UpdateProp::Start() {
    Refresh();
    if (auto* button = imageIcon ? imageIcon->GetComponent<MButton>() : nullptr)
        button->onClick.Add({this, [this](MButton&) { OnClickIcon(); }});
}

void UpdateProp::OnClickIcon() {
    if (kProp == PropID::Money && imageIcon) Global::ShowBubbleTips(kCoinTip, &imageIcon->GetNode());
}

void UpdateProp::Enabled() {
    // The event's name is built from `kProp`, so `kProp` must stay the same until `Disabled`: a
    // changed one would make `Off` name another event and leave this handler on the bus.
    DispatcherMgr::On(Format("Update{0}", kProp), this, &UpdateProp::UpdateText);
    LanguageManager::Instance().AddEventHandler({this, &UpdateProp::Refresh});
}

void UpdateProp::Disabled() {
    DispatcherMgr::Off(Format("Update{0}", kProp), this, &UpdateProp::UpdateText);
    if (LanguageManager::HasInstance())
        LanguageManager::Instance().RemoveEventHandler({this, &UpdateProp::Refresh});
}

void UpdateProp::Refresh() {
    const int count = DB::Bag->GetProp(kProp);
    SetNum(count);
    UpdateBtnBuy(count);
}

void UpdateProp::SetNum(int value) {
    if (ttNum) ttNum->SetText(CountText(value));
}

void UpdateProp::UpdateBtnBuy(int count) {
    if (objBtnBuy) objBtnBuy->SetActive(count == 0);
}

void UpdateProp::UpdateText(int last, int end) {
    // Equal ends need no tween. For 100 to 250 the label is put at 100 first, then the tween feeds
    // `SetNum` the values up to 250.
    if (last != end) {
        SetNum(last);
        Tweens::Get().FromTo(
            Id(), [this](int value) { SetNum(value); }, last, end,
            MotionModuleExtend::CountSeconds(last, end));
    }
    // The marker does not wait for the tween: a change from 3 to 0 shows it while the number is
    // still counting down.
    UpdateBtnBuy(end);
}

void UpdateProp::ClickAdd() {
    if (SceneMainBottom::instance) SceneMainBottom::instance->ClickBtnShop();
    LogEvent::HomeButtonClick("ShopButton");
}

}  // namespace zindora::home
