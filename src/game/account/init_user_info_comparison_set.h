#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {
class DialogShow;
class MButton;
class Node;
}  // namespace zindora

namespace zindora::player {
class Account;
class Bag;
class User;
}  // namespace zindora::player

namespace zindora::account {

/// Where a platform account meets progress on this device: the cloud save and the local one side
/// by side, level, name, coins, stars and props, and the player picks which to keep. Nothing is
/// kept until the pick is confirmed; closing the dialog keeps the local save and drops the login.
class InitUserInfoComparisonSet : public Component {
public:
    static constexpr const char* kTemplate = "Templates/Login/LoginComparisonDialog";

    static void Declare(Declaration<InitUserInfoComparisonSet>& declare);

    Ref<DialogShow> pDialog;
    /// True: keep the cloud save.
    Callback<bool> callback;
    Ref<Node> tfOnline;
    Ref<Node> tfLocal;
    Ref<Node> tfOnlineSel;
    Ref<Node> tfLocalSel;
    Ref<MButton> btnSure;
    /// Guest, Facebook, Google, Apple: by platform id + 1.
    std::vector<std::string> platformIcons;

    /// Fills the cloud panel from the first three, the local panel from the last three; the
    /// platform badges show the local account's platform.
    void Init(const player::Account& onlineAccount, const player::User& onlineUser,
              const player::Bag& onlineBag, player::Account& localAccount, const player::User& localUser,
              const player::Bag& localBag);

    /// Tag 0 picks the cloud side, any other the local side.
    void ClickBtnSel(MButton& button);
    void ClickBtnSure(MButton& button);

    /// Which side is picked: 0 cloud, 1 local, -1 none yet.
    [[nodiscard]] int Picked() const;

protected:
    void Created() override;
    void Start() override;

private:
    void Fill(Node& panel, const std::string& name, const player::User& user, const player::Bag& bag,
              int platform) const;
    void Select(Node* panel, Node* mark, bool selected);
};

}  // namespace zindora::account
