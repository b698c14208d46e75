#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/extend/array_extend.h"
#include "game/mail/mail_records.h"

namespace zindora {
class Label;
class MButton;
}  // namespace zindora

namespace zindora::rewards {
class OrdinaryRewardItem;
}

namespace zindora::mail {

/// One mail opened over the mail box: its text, its rewards as pictures with counts, and either
/// the claim button (rewards not claimed yet) or the delete button. The opener hears how it closed:
/// 1 closed, 2 received, 3 deleted.
class SingleMailDialog : public DialogBase {
public:
    static void Declare(Declaration<SingleMailDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/Mail/SingleMailDialog";
    static constexpr int kClosed = 1;
    static constexpr int kReceived = 2;
    static constexpr int kDeleted = 3;

    static SingleMailDialog& Create();

    Ref<Label> contentTex;
    std::vector<Ref<rewards::OrdinaryRewardItem>> items;
    Ref<Node> itemsObj;
    Ref<MButton> closeBtn;
    Ref<MButton> receiveBtn;
    Ref<MButton> deleteBtn;
    Callback<int> CloseCallback;

    void Show(const MailPtr& mail);
    void OnClickReceive();
    void OnClickDelete();
    void OnClickClose();

    [[nodiscard]] const MailPtr& Mail() const { return _mail; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void OnReceiveComplete(bool isSingleReceive, bool isSuccess);
    void OnDeleteComplete(bool isSuccess);
    void CloseWith(int how);

    MailPtr _mail;
    std::optional<IntGrid> _mailRewards;
    bool _waitingClaim = false;
};

}  // namespace zindora::mail
