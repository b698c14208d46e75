/*
 * Fills an account card from the live player tables and the login state. `Created` subscribes
 * `Redraw` to "Update_UserData" and also draws once itself, since the event tells only of later
 * changes; each event then redraws the whole card. `Disabled` ends the subscription. Labels and
 * the image are optional, and an unset one is skipped.
 */
#include "game/account/init_user_detail_info_set.h"

#include "data/player/db.h"
#include "data/player/modules/account.h"
#include "data/player/modules/bag.h"
#include "data/player/modules/user.h"
#include "data/sync/data_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/count_text.h"
#include "framework/language/language_extend.h"
#include "game/account/data_center_login_mgr.h"

namespace zindora::account {
namespace {

constexpr const char* kUserDataChanged = "Update_UserData";

void SetCount(const Ref<Label>& label, int count) {
    if (label) label->SetText("x" + CountText(count));
}

}  // namespace

ZINDORA_COMPONENT(InitUserDetailInfoSet);

void InitUserDetailInfoSet::Declare(Declaration<InitUserDetailInfoSet>& declare) {
    declare.Field("textName", &InitUserDetailInfoSet::textName);
    declare.Field("textMaxLv", &InitUserDetailInfoSet::textMaxLv);
    declare.Field("textStar", &InitUserDetailInfoSet::textStar);
    declare.Field("textGold", &InitUserDetailInfoSet::textGold);
    declare.Field("textProp1", &InitUserDetailInfoSet::textProp1);
    declare.Field("textProp2", &InitUserDetailInfoSet::textProp2);
    declare.Field("textProp3", &InitUserDetailInfoSet::textProp3);
    declare.Field("textProp4", &InitUserDetailInfoSet::textProp4);
    declare.Field("loginPlatformImg", &InitUserDetailInfoSet::loginPlatformImg);
    declare.Field("platformIcons", &InitUserDetailInfoSet::platformIcons);
}

void InitUserDetailInfoSet::Created() {
    DispatcherMgr::On(kUserDataChanged, this, &InitUserDetailInfoSet::Redraw);
    Redraw();
}

void InitUserDetailInfoSet::Disabled() {
    DispatcherMgr::Off(kUserDataChanged, this, &InitUserDetailInfoSet::Redraw);
}

void InitUserDetailInfoSet::Redraw() {
    if (textName) textName->SetText(DB::Account->GetName());
    // The level shown is one above the stored value: 0 reads as 1, 24 as 25.
    if (textMaxLv) LanguageExtend::SetLBy(*textMaxLv, DB::User->Maxlv.Get() + 1);
    SetCount(textStar, DB::User->SumStar.Get());
    const player::Bag& bag = *DB::Bag;
    SetCount(textGold, bag.GetProp(PropID::Money));
    SetCount(textProp1, bag.GetProp(PropID::Back));
    SetCount(textProp2, bag.GetProp(PropID::Refresh));
    SetCount(textProp3, bag.GetProp(PropID::Freeze));
    SetCount(textProp4, bag.GetProp(PropID::Hint));
    // Only the badge is left to draw, so returning here leaves the rest of the card complete.
    if (!loginPlatformImg) return;
    const bool shown = DataManager::I().bLogined();
    loginPlatformImg->GetNode().SetActive(shown);
    const int platform = DataCenterLoginMgr::GetPlatformID();
    // The guest's icon comes first, so platform ids move up by one: 0 gives 1 and 2 gives 3, while
    // any negative id gives 0.
    const std::size_t index = platform < 0 ? 0 : static_cast<std::size_t>(platform) + 1;
    // The bounds check covers a list shorter than the platforms; the badge then stays visible with
    // the picture it has.
    if (shown && index < platformIcons.size()) loginPlatformImg->SetSprite(platformIcons[index]);
}

}  // namespace zindora::account
