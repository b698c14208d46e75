/*
 * Runs the deletion of an account from the button to the restart. `ClickClearAccount` opens one
 * message box, whose yes button leads to `Confirmed` twice; the second time `HttpRequest` asks the
 * server, and `Replied` calls `Wipe` on success or shows a failure box. `_box` and `_remaining`
 * hold the state of the questions, while `Replied`, `Wipe` and `Restart` are static so that they
 * can finish without the component.
 */
#include "game/settings/clear_account.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "data/segments/user_label_manager.h"
#include "data/sync/data_manager.h"
#include "engine/scene/node.h"
#include "engine/storage/key_value_store.h"
#include "framework/dialogs/msg_box_dialog.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/timing/g_timer.h"
#include "framework/ui/m_button.h"
#include "game/account/data_center_login_mgr.h"
#include "game/account/device_id.h"
#include "game/account/new_login_cfg.h"
#include "services/analytics/log_event.h"

namespace zindora::settings {
namespace {

constexpr const char* kFirstAsk = "Language432";
constexpr const char* kSecondAsk = "Language433";
constexpr const char* kFailed = "Language55";

/// The upload queues are kept per user id, outside the tables, so a wipe of the tables leaves them.
/// The deleted user's go, and so do those of the device's guest that a platform sign-in replaced,
/// whom the service erases with the account; other users' stay.
void DeleteUploadQueues(const std::vector<std::string>& userIds) {
    for (const std::string& userId : userIds) {
        // An id that was never set names no queue.
        if (userId.empty()) continue;
        for (const auto& table : DataManager::I().DictCls())
            KeyValueStore::Get().Delete("DispatchQueueStorage." + userId + "." + table->GetName());
    }
}

}  // namespace

ZINDORA_COMPONENT(ClearAccount);

void ClearAccount::Declare(Declaration<ClearAccount>& declare) {
    declare.Field("_btnClearAccount", &ClearAccount::_btnClearAccount);
    declare.Field("_pDialog", &ClearAccount::_pDialog);
    declare.Field("smallButtonsObj", &ClearAccount::smallButtonsObj);
    declare.Field("contactUsButtonObj", &ClearAccount::contactUsButtonObj);
}

void ClearAccount::Start() {
    if (_btnClearAccount) _btnClearAccount->onClick.Add({this, &ClearAccount::Click});
    const bool logined = DataManager::I().bLogined();
    if (smallButtonsObj) smallButtonsObj->SetActive(logined);
    if (contactUsButtonObj) contactUsButtonObj->SetActive(!logined);
}

void ClearAccount::Click(MButton& /*button*/) {
    ClickClearAccount();
}

// The level sent is one above `Maxlv`, so 41 is logged as 42.
void ClearAccount::LogStep(int step) {
    LogEvent::I()
        .Track("AccountDate_Clear")
        .Add("Platform", DB::Account->LoginPlatform.Get())
        .Add("Steps", step)
        .Add("Level_ID", DB::User->Maxlv.Get() + 1)
        .Level(true)
        .Send();
}

void ClearAccount::ClickClearAccount() {
    LogStep(1);
    auto& box = SceneMgr::AddTopNode<MsgBoxDialog>(MsgBoxDialog::kTemplate);
    box.Show("", nullptr, true);
    box.SetMsg(kFirstAsk);
    if (MButton* yes = box.yesBtn.Get()) {
        // Whatever was bound to yes goes, so that a press runs `Confirmed` alone and the same box
        // can stay for the second question.
        yes->onClick.Clear();
        yes->onClick.Add({this, &ClearAccount::Confirmed});
    }
    box.Open_();
    _box = Ref<MsgBoxDialog>(&box);
    // One question is still to come. This is set on each opening, so an attempt given up halfway
    // starts again from the first.
    _remaining = 1;
}

void ClearAccount::Confirmed(MButton& /*button*/) {
    MsgBoxDialog* box = _box.Get();
    if (box == nullptr) return;
    if (_remaining > 0) {
        --_remaining;
        LogStep(2);
        box->SetMsg(kSecondAsk);
        return;
    }
    LogStep(3);
    box->Close_();
    // With the box forgotten, a further press returns early and sends no second request.
    _box = nullptr;
    HttpRequest();
}

std::string ClearAccount::GuestDeviceId() {
    return account::DataCenterLoginMgr::GetPlatformID() == -1 ? std::string() : account::DeviceId::Get();
}

void ClearAccount::HttpRequest() {
    SceneMgr::OpenWaiting(kWaitingSeconds, 0.0f);
    // A retry after a failure would otherwise send each header twice.
    headers.clear();
    headers.push_back({"Authorization", "Bearer " + DB::Account->Token.Get()});
    headers.push_back({"Content-Type", "application/json"});
    Json body = Json::object();
    body["GuestDeviceid"] = GuestDeviceId();
    // The reply is heard even when the settings have been closed meanwhile (the waiting overlay
    // gives up before the request does): an account the server erased is always wiped here too.
    OwnHttpMgr::I().SendDelete(
        account::NewLoginCfg::OwnDataUrl(), headers, JsonText(body),
        OwnHttpMgr::Done(
            Unowned([self = Ref<ClearAccount>(this)](const HttpResult* resp) { Replied(self.Get(), resp); })),
        DELETE_DATA);
}

void ClearAccount::Replied(ClearAccount* self, const HttpResult* resp) {
    const auto envelope = self != nullptr ? self->SendInfo(DELETE_DATA, resp) : RequestMgr::SendInfo(resp);
    SceneMgr::CloseWaiting();
    // Code 1 alone wipes; on any other the local data stays and the player can try again.
    if (envelope.code == 1) {
        Wipe(self != nullptr ? self->_pDialog : Ref<DialogBase>());
        return;
    }
    auto& box = SceneMgr::AddTopNode<MsgBoxDialog>(MsgBoxDialog::kTemplate);
    box.Show("", nullptr, false);
    box.SetMsg(kFailed);
    box.Open_();
}

void ClearAccount::ClearAccountData() {
    Wipe(_pDialog);
}

void ClearAccount::Wipe(Ref<DialogBase> dialog) {
    // The ids and the kind of login are read first, since the steps below reset the account data.
    // The guest's id joins only when `GuestDeviceId` is not empty, that is, under a platform
    // sign-in.
    std::vector<std::string> erased{DB::Account->Userid.Get()};
    if (!GuestDeviceId().empty()) erased.push_back(DB::Account->GuestUserid.Get());
    DB::Account->Token.Set("");
    account::DataCenterLoginMgr::I().pAuth.reset();
    DataManager::I().Logout();
    DB::Account->LoginPlatform.Set("");
    DataManager::I().InitLocalDataAll();
    // The reset tables must be written as well, or the next start would read the old save.
    DataManager::I().WriteLocalDataAll();
    DeleteUploadQueues(erased);
    UserLabelManager::Instance().Clear();
    // The delayed call holds only the dialog reference, so the restart comes 0.5 seconds later
    // even if this component is gone.
    GTimer::ins().addDelay(Unowned([dialog] { Restart(dialog.Get()); }), kRestartDelay);
}

void ClearAccount::Restart(DialogBase* dialog) {
    if (dialog != nullptr) dialog->Close_();
    // Set ahead of the load so that it is in place when the loading scene starts.
    SceneMgr::SetData("ClearAccount");
    SceneMgr::LoadScene("LoadingScene");
}

}  // namespace zindora::settings
