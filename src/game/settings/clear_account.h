#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "services/http/own_http_mgr.h"

namespace zindora {
class DialogBase;
class MButton;
class MsgBoxDialog;
class Node;
}  // namespace zindora

namespace zindora::settings {

/// The settings' button that deletes the player's data for good: after two confirmations it asks the
/// data server to erase the account, and only once the server said so wipes the save, the login and
/// the account's upload queues, then starts the game again from the loading scene.
class ClearAccount : public HttpMgrBase {
public:
    static constexpr std::string_view DELETE_DATA = "ClearAccountData_DELETE";
    static constexpr float kWaitingSeconds = 10.0f;
    static constexpr float kRestartDelay = 0.5f;

    static void Declare(Declaration<ClearAccount>& declare);

    Ref<MButton> _btnClearAccount;
    Ref<DialogBase> _pDialog;
    Ref<Node> smallButtonsObj;
    Ref<Node> contactUsButtonObj;

    void ClickClearAccount();
    /// The body's "GuestDeviceid": empty for a guest or nobody, else this device's id.
    [[nodiscard]] static std::string GuestDeviceId();
    /// Every local trace of the account, then the restart.
    void ClearAccountData();

protected:
    void Start() override;

private:
    void Click(MButton& button);
    void Confirmed(MButton& button);
    /// The analytics of one step of the press: 1 asked, 2 confirmed once, 3 confirmed twice.
    static void LogStep(int step);
    void HttpRequest();
    /// `self` is null once the settings are gone; the wipe runs all the same.
    static void Replied(ClearAccount* self, const HttpResult* resp);
    /// Every local trace of the account, then the restart, which closes `dialog` if it still stands.
    static void Wipe(Ref<DialogBase> dialog);
    static void Restart(DialogBase* dialog);

    Ref<MsgBoxDialog> _box;
    int _remaining = 0;
};

}  // namespace zindora::settings
