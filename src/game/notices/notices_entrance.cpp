/*
 * Ties the end of the turn to the closing of the notice dialog, by storing the callback on it.
 */
#include "game/notices/notices_entrance.h"

#include "game/notices/notice_dialog.h"

namespace zindora::notices {

bool NoticesEntrance::Eject(Callback<> turnEnded) {
    NoticeDialog* dialog = NoticeDialog::Create();
    if (dialog == nullptr) return false;
    dialog->func_callback_close = std::move(turnEnded);
    return true;
}

}  // namespace zindora::notices
