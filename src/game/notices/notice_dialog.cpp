/*
 * Puts the stored login notice on a dialog made from the template and marks the stored copy as
 * shown, so a further call for the same notice returns null.
 */
#include "game/notices/notice_dialog.h"

#include "engine/ui/label.h"
#include "framework/scenes/scene_mgr.h"
#include "game/notices/notice_http_mgr.h"

namespace zindora::notices {

ZINDORA_COMPONENT(NoticeDialog);

void NoticeDialog::Declare(Declaration<NoticeDialog>& declare) {
    declare.Inherit<DialogShow>();
    declare.Field("_text", &NoticeDialog::_text);
}

NoticeDialog* NoticeDialog::Create() {
    // Taken by reference, because isUsed set below has to reach the manager's own notice.
    auto& notice = NoticeHttpMgr::I().pNoticeInfo;
    if (!notice || notice->isUsed) return nullptr;
    auto& dialog = SceneMgr::AddTopNode<NoticeDialog>(kTemplate);
    if (dialog._text) dialog._text->SetText(notice->content);
    notice->isUsed = true;
    return &dialog;
}

}  // namespace zindora::notices
