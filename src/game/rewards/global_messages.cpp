/*
 * Opens the message dialogs on the top layer, adding each from its template and then calling its
 * Show. Every text passes through LookUp on the way, so callers may hand in a dictionary key or
 * plain text alike. The message box and the retry dialog are returned to the caller, the tip and
 * the bubble are not.
 */
#include "game/rewards/global_messages.h"

#include <string>
#include <utility>

#include "framework/dialogs/msg_box_dialog.h"
#include "framework/dialogs/msg_tip.h"
#include "framework/language/language_manager.h"
#include "framework/scenes/scene_mgr.h"

namespace zindora::Global {
namespace {

// Falls back to the text itself when it is empty, when no language manager exists or when no entry
// matches, so an unknown key shows as the key.
std::string LookUp(std::string_view text) {
    if (text.empty() || !LanguageManager::HasInstance()) return std::string(text);
    const LanguageData* entry = LanguageManager::Instance().GetLanguageDataByKey(text);
    return entry != nullptr ? entry->value : std::string(text);
}

}  // namespace

MsgBoxDialog& CreateMsgBoxDialog(std::string_view msg, Callback<bool> cBack, bool isTwoBtn,
                                 std::string_view title) {
    auto& dialog = SceneMgr::AddTopNode<MsgBoxDialog>(MsgBoxDialog::kTemplate);
    dialog.Show(LookUp(msg), std::move(cBack), isTwoBtn, LookUp(title));
    return dialog;
}

void ShowMsgTip(std::string_view msg) {
    SceneMgr::AddTopNode<MsgTip>(MsgTip::kTemplate).Show(LookUp(msg));
}

RetryDialog& ShowRetryDialog(std::string_view msg, Callback<bool> cBack) {
    auto& dialog = SceneMgr::AddTopNode<RetryDialog>(RetryDialog::kTemplate);
    // Set before Show, so the callback is in place by the time the dialog is up.
    dialog.cback = std::move(cBack);
    dialog.Show(LookUp(msg));
    return dialog;
}

void ShowBubbleTips(std::string_view tips, Node* tfTarget) {
    SceneMgr::AddTopNode<BubbleTips>(BubbleTips::kTemplate).Show(LookUp(tips), tfTarget);
}

}  // namespace zindora::Global
