/*
 * Shows two saves side by side and turns the player's pick into one boolean answer. `Init` fills
 * the panels, `ClickBtnSel` marks one side and unlocks the confirm button, and `ClickBtnSure`
 * reads the pick back and sends it through `callback`. The pick has no field of its own: it lives
 * in which of the two mark nodes is active, which `Select` sets and `Picked` reads.
 */
#include "game/account/init_user_info_comparison_set.h"

#include "data/player/modules/account.h"
#include "data/player/modules/bag.h"
#include "data/player/modules/user.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/language/count_text.h"
#include "framework/language/language_extend.h"
#include "framework/ui/m_button.h"
#include "game/account/data_center_login_mgr.h"

namespace zindora::account {
namespace {

/// The count of a prop by its name, as the bag keeps it; one the bag lacks is 0.
std::string CountText(const player::Bag& bag, const std::string& prop) {
    // The qualifier is needed because this function hides the outer one of the same name.
    return "x" + zindora::CountText(bag.Prop.GetOr(prop, 0));
}

// A missing node, or one without a label, is passed over, so a template may leave a row out.
void SetLabel(Node& panel, std::string_view path, std::string_view text) {
    if (Node* node = panel.Find(path))
        if (auto* label = node->GetComponent<Label>()) label->SetText(text);
}

/// The name a cloud account shows: its chosen one, else its default one, else the word every
/// default name starts with. Read only, so that the candidate stores nothing.
std::string CloudName(const player::Account& account) {
    if (!account.Name.Get().empty()) return account.Name.Get();
    if (!account.DefaultName.Get().empty()) return account.DefaultName.Get();
    return player::Account::USERINVALIDNAME;
}

}  // namespace

ZINDORA_COMPONENT(InitUserInfoComparisonSet);

void InitUserInfoComparisonSet::Declare(Declaration<InitUserInfoComparisonSet>& declare) {
    declare.Field("tfOnline", &InitUserInfoComparisonSet::tfOnline);
    declare.Field("tfLocal", &InitUserInfoComparisonSet::tfLocal);
    declare.Field("tfOnlineSel", &InitUserInfoComparisonSet::tfOnlineSel);
    declare.Field("tfLocalSel", &InitUserInfoComparisonSet::tfLocalSel);
    declare.Field("btnSure", &InitUserInfoComparisonSet::btnSure);
    declare.Field("platformIcons", &InitUserInfoComparisonSet::platformIcons);
    declare.Handler("ClickBtnSel", &InitUserInfoComparisonSet::ClickBtnSel);
    declare.Handler("ClickBtnSure", &InitUserInfoComparisonSet::ClickBtnSure);
}

void InitUserInfoComparisonSet::Created() {
    pDialog = Ref<DialogShow>(GetNode().GetComponent<DialogShow>());
    // With both marks off `Picked` returns -1, so whatever the template had switched on does not
    // count as a choice.
    Select(tfOnline.Get(), tfOnlineSel.Get(), false);
    Select(tfLocal.Get(), tfLocalSel.Get(), false);
}

void InitUserInfoComparisonSet::Start() {
    // Neither side is chosen by default, so the button stays locked until `ClickBtnSel` marks one.
    if (btnSure) btnSure->SetInteractableProperty(false);
}

void InitUserInfoComparisonSet::Init(const player::Account& onlineAccount, const player::User& onlineUser,
                                     const player::Bag& onlineBag, player::Account& localAccount,
                                     const player::User& localUser, const player::Bag& localBag) {
    const int platform = DataCenterLoginMgr::GetPlatformID(&localAccount);
    if (tfOnline) Fill(*tfOnline, CloudName(onlineAccount), onlineUser, onlineBag, platform);
    if (tfLocal) Fill(*tfLocal, localAccount.GetName(), localUser, localBag, platform);
}

void InitUserInfoComparisonSet::Fill(Node& panel, const std::string& name, const player::User& user,
                                     const player::Bag& bag, int platform) const {
    if (Node* level = panel.Find("Level"))
        if (auto* label = level->GetComponent<Label>()) LanguageExtend::SetLBy(*label, user.Maxlv.Get() + 1);
    SetLabel(panel, "NameNode/ImageName/TextName", name);
    // The worn medal's badge waits for the medal table; until then the template's picture stays.
    SetLabel(panel, "ImageGold/Text", CountText(bag, "Money"));
    SetLabel(panel, "ImageStar/Text", "x" + zindora::CountText(user.SumStar.Get()));
    SetLabel(panel, "Image1/Text", CountText(bag, "Back"));
    SetLabel(panel, "Image2/Text", CountText(bag, "Refresh"));
    SetLabel(panel, "Image3/Text", CountText(bag, "Freeze"));
    SetLabel(panel, "Image4/Text", CountText(bag, "Hint"));
    if (Node* badge = panel.Find("LoginPlatform")) {
        const std::size_t index = platform < 0 ? 0 : static_cast<std::size_t>(platform) + 1;
        // Id 1 gives index 2 and shows that icon. A guest's -1 gives index 0 but is ruled out
        // here, so the badge is hidden for a guest, as it is when the icon list is too short.
        const bool shown = platform != -1 && index < platformIcons.size();
        badge->SetActive(shown);
        if (auto* image = badge->GetComponent<Image>(); shown && image != nullptr)
            image->SetSprite(platformIcons[index]);
    }
}

// The mark is set before the panel is checked, because `Picked` depends on the marks alone.
// Inactive toggles are included so that a hidden one does not come back in the wrong state.
void InitUserInfoComparisonSet::Select(Node* panel, Node* mark, bool selected) {
    if (mark != nullptr) mark->SetActive(selected);
    if (panel == nullptr) return;
    for (Toggle* toggle : panel->GetComponentsInChildren<Toggle>(Inactive::Include))
        toggle->SetIsOn(selected);
}

void InitUserInfoComparisonSet::ClickBtnSel(MButton& button) {
    const bool online = button.nTag == 0;
    // Both sides are set on every click, so picking one clears the other and two marks are not
    // left on together.
    Select(tfOnline.Get(), tfOnlineSel.Get(), online);
    Select(tfLocal.Get(), tfLocalSel.Get(), !online);
    if (btnSure) btnSure->SetInteractableProperty(true);
}

// A side whose mark node is unset cannot be reported; with both unset the result stays -1 and
// confirming does nothing.
int InitUserInfoComparisonSet::Picked() const {
    if (tfOnlineSel && tfOnlineSel->IsActiveSelf()) return 0;
    if (tfLocalSel && tfLocalSel->IsActiveSelf()) return 1;
    return -1;
}

void InitUserInfoComparisonSet::ClickBtnSure(MButton& /*button*/) {
    const int picked = Picked();
    if (picked == -1) return;
    // Closed without its close callback, which would sign out: the answer goes on instead.
    if (btnSure) btnSure->SetInteractableProperty(false);
    Callback<bool> answer = callback.Take();
    if (pDialog) {
        pDialog->func_callback_close = nullptr;
        // The lambda holds the callback and the pick by value and does not capture `this`, so the
        // answer does not depend on this component outliving the dialog. A pick of 0 answers true,
        // a pick of 1 false.
        pDialog->Close_(Unowned([answer, picked]() mutable { answer(picked == 0); }));
    } else {
        // Without a dialog there is no closing to wait for, so the answer goes out at once.
        answer(picked == 0);
    }
}

}  // namespace zindora::account
