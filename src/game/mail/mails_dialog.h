#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/extend/array_extend.h"
#include "game/mail/mail_records.h"

namespace zindora {
class Label;
class ListView;
class MButton;
}  // namespace zindora

namespace zindora::mail {

/// One row of the mail box: an envelope, the title, who sent it and when, and how long it runs.
/// A tap opens the mail; the row redraws itself when the mail's dialog closes.
class MailItem : public Component {
public:
    static void Declare(Declaration<MailItem>& declare);

    Ref<MButton> readBtn;
    Ref<Node> readBgObj;
    Ref<Node> unReadObj;
    Ref<Node> newObj;
    Ref<Label> titleTex;
    Ref<Label> senderTex;
    Ref<Label> sendingTimeTex;
    Ref<Label> effectiveTimeTex;

    void Init(const MailPtr& mail);
    void OnClickRead();

    [[nodiscard]] const MailPtr& Mail() const { return _mail; }

private:
    void Closed(int how);

    MailPtr _mail;
};

/// The mail box's list: one row per mail shown, rows made only near the view.
class MailScroll : public Component {
public:
    static void Declare(Declaration<MailScroll>& declare);

    Ref<ListView> list;

    /// The rows start over with these mails once the list has started.
    void RefreshItems(std::vector<MailPtr> mails);

protected:
    void Created() override;
    void Start() override;

private:
    void BindRow(Node& row, int index);
    void ResetRows();

    std::vector<MailPtr> _mails;
    bool _isInit = false;
};

/// The mail box: the game's gifts and announcements, the lives team mates sent, and the server's
/// reward mails in one list, oldest first, with a button that claims everything claimable at once
/// (server mails are claimed one by one, in their own dialog). Opened from the home toolbar, by the
/// pop-up queue for a new system mail, and by the ask-for-lives button when lives wait.
class MailsDialog : public DialogBase {
public:
    static void Declare(Declaration<MailsDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/Mail/MailsDialog";
    static constexpr std::string_view CloseDialogEventKey = "MailsDialog_Close";
    static constexpr float kOneKeyWaitSeconds = 15.0f;
    static constexpr float kSpinnerAfter = 1.0f;

    /// Opens the mail box; `openType` is "Click" or "Initiative" for the analytics.
    static MailsDialog& Create(std::string_view openType);

    Ref<MailScroll> scroll;
    Ref<MButton> closeBtn;
    Ref<MButton> oneKeyReceiveBtn;
    Ref<Node> noMailDescObj;
    Ref<Node> noMailBgObj;

    void Show(std::string_view openType);
    void OnClickOneKeyReceive();
    void OnClickClose();

    [[nodiscard]] const std::vector<MailPtr>& Mails() const { return _mails; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void RefreshUI_();
    void OnReceiveComplete(bool isSingleReceive, bool isSuccess);
    void OnDeleteComplete(bool isSuccess);
    void OneKeyReceive();

    std::vector<MailPtr> _mails;
    IntGrid _mailRewards;
};

}  // namespace zindora::mail
