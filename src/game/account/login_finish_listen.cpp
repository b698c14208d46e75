/*
 * Settles which save wins after a sign-in's download arrives as the "LoginFinishReadData" event.
 * An empty download sends the local save up; otherwise DownloadDoc_ builds one candidate per table
 * in _dict_cls and then copies, compares or merges. The candidates outlive that call, because the
 * comparison dialog answers later through ChooseCloud, ChooseLocal or CloseWithoutChoice. Copying
 * and merging both end in UpdateData, which refreshes the account before the tables are updated.
 */
#include "game/account/login_finish_listen.h"

#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "data/player/modules/account.h"
#include "data/player/modules/bag.h"
#include "data/player/modules/user.h"
#include "data/sync/data_manager.h"
#include "engine/core/error.h"
#include "engine/scene/node.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/logging/logs.h"
#include "framework/scenes/scene_mgr.h"
#include "game/account/data_center_login_mgr.h"
#include "game/account/guest_merge.h"
#include "game/account/init_user_info_comparison_set.h"
#include "game/account/platform_type.h"

namespace zindora::account {

ZINDORA_COMPONENT(LoginFinishListen);

void LoginFinishListen::Declare(Declaration<LoginFinishListen>& /*declare*/) {}

void LoginFinishListen::Start() {
    _instance = Ref<LoginFinishListen>(this);
    DispatcherMgr::OnG("LoginFinishReadData", this, &LoginFinishListen::LoginFinishReadData);
}

void LoginFinishListen::Destroyed() {
    // A newer listener may have taken the pointer in its Start, so only the one it still names
    // clears it.
    if (_instance.Get() == this) _instance = nullptr;
    DispatcherMgr::OffG("LoginFinishReadData", this, &LoginFinishListen::LoginFinishReadData);
}

// A name that was never stored and a table whose copy did not read both give null, so callers need
// a single check. The pointer belongs to _dict_cls and lasts until the next download clears the
// map.
const AbsDataModel* LoginFinishListen::Candidate(const std::string& table) const {
    const auto found = _dict_cls.find(table);
    return found != _dict_cls.end() ? found->second.get() : nullptr;
}

void LoginFinishListen::LoginFinishReadData(const Json& tables) {
    // The JSON library counts null as empty as well as an object without members, so both lead to
    // the upload.
    if (tables.empty()) {
        UploadDoc_();
    } else {
        DownloadDoc_(tables);
    }
    DispatcherMgr::Emit("Guest_Login", GuestLoginState::Success);
}

void LoginFinishListen::UploadDoc_() {
    DataCenterLoginMgr::I().RefreshAccount();
    DispatcherMgr::Emit("Update_UserData");
    DataManager::I().UploadDataAllToRemote();
    SceneMgr::CloseWaiting();
}

void LoginFinishListen::DownloadDoc_(const Json& tables) {
    _dict_cls.clear();
    for (const auto& table : DataManager::I().DictCls()) {
        // A table that the download lacks keeps this new model as its candidate. It is therefore
        // not null, and OnlineToLocal copies its starting values over the local ones; only a copy
        // that failed to read leaves the local table alone.
        std::unique_ptr<AbsDataModel> candidate = table->Create();
        const auto member = tables.find(table->GetName());
        if (member != tables.end()) {
            try {
                // The server's member may be a text holding JSON or the JSON itself. Both are
                // brought to text, since GetRemoteDataToString works on a string before the parse.
                const std::string body = member->is_string() ? member->get<std::string>() : JsonText(*member);
                candidate->FromJson(ParseJson(table->GetRemoteDataToString(body)));
            } catch (const Error& error) {
                Logs::Net().Error("The cloud copy of {0} does not read and stays out: {1}", table->GetName(),
                                  error.what());
                // FromJson may have stopped halfway, so the whole candidate goes; a half-filled
                // one would otherwise be copied or merged.
                candidate.reset();
            }
        }
        _dict_cls[table->GetName()] = std::move(candidate);
    }
    // The local Maxlv is tested first, so a device at 0 takes the cloud copy without a question,
    // whatever the platform. With Maxlv 12, a platform id other than -1 opens the comparison, and
    // -1 merges.
    if (DB::User->Maxlv.Get() == 0) {
        OnlineToLocal();
        UpdateData();
        SceneMgr::CloseWaiting();
    } else if (DataCenterLoginMgr::GetPlatformID() != -1) {
        OpenComparison();
        SceneMgr::CloseWaiting();
    } else {
        // The merge asks for candidates by table name and gets null for one that did not read. The
        // name is copied because Candidate takes a std::string.
        MergeGuest([this](std::string_view table) { return Candidate(std::string(table)); });
        UpdateData();
        SceneMgr::CloseWaiting();
    }
}

// Fields are assigned directly, so the cloud copy queues nothing; what the table keeps itself beside
// its fields (the hunt's scores) comes along, or the next win would overwrite the server's total.
void LoginFinishListen::OnlineToLocal() {
    for (const auto& table : DataManager::I().DictCls()) {
        const AbsDataModel* candidate = Candidate(table->GetName());
        // An unreadable cloud copy skips the write to disk too, so that table's local file stays
        // as it was.
        if (candidate == nullptr) continue;
        table->SetData(*candidate);
        if (const auto* hunt = dynamic_cast<const player::TreasureHuntActivity*>(candidate))
            DB::TreasureHuntActivity->AllScores.Mutable() = hunt->AllScores.Get();
        table->WriteLocalData();
    }
}

// Runs once the local tables hold their final values, after a copy or a merge; the path that keeps
// the local save goes through UploadDoc_ instead.
void LoginFinishListen::UpdateData() {
    DataCenterLoginMgr::I().RefreshAccount();
    DataCenterLoginMgr::UpdateDataAll();
}

void LoginFinishListen::OpenComparison() {
    if (!SceneMgr::tfTopRoot) {
        CloseWithoutChoice();
        return;
    }
    try {
        Node& node = SceneMgr::AddNodeObject(kComparisonDialog, SceneMgr::tfTopRoot.Get());
        auto* comparison = node.GetComponent<InitUserInfoComparisonSet>();
        // Thrown into the catch below, so a dialog template without the component ends the same
        // way as one that fails to load.
        if (comparison == nullptr) throw Error("{} has no comparison", kComparisonDialog);
        // A table whose cloud copy did not read shows as a new one's, which it is to the server.
        const player::Account noAccount;
        const player::User noUser;
        const player::Bag noBag;
        // A dynamic_cast of a null pointer is null again, so an unreadable table needs no check of
        // its own before the fallback to the empty models.
        const auto* account = dynamic_cast<const player::Account*>(Candidate("Account"));
        const auto* user = dynamic_cast<const player::User*>(Candidate("User"));
        const auto* bag = dynamic_cast<const player::Bag*>(Candidate("Bag"));
        comparison->Init(account != nullptr ? *account : noAccount, user != nullptr ? *user : noUser,
                         bag != nullptr ? *bag : noBag, *DB::Account, *DB::User, *DB::Bag);
        // The two choices come through this callback, while closing the dialog without choosing
        // comes through func_callback_close.
        comparison->callback = {this, [this](bool cloud) { cloud ? ChooseCloud() : ChooseLocal(); }};
        if (comparison->pDialog)
            comparison->pDialog->func_callback_close = {this, &LoginFinishListen::CloseWithoutChoice};
    } catch (const Error& error) {
        // Without the dialog nobody can choose: the login is dropped and the local save stays.
        Logs::Net().Error("The save comparison cannot open: {0}", error.what());
        CloseWithoutChoice();
    }
}

// Copies the candidates left by the last DownloadDoc_, so nothing is fetched again when the player
// answers.
void LoginFinishListen::ChooseCloud() {
    OnlineToLocal();
    UpdateData();
}

void LoginFinishListen::ChooseLocal() {
    UploadDoc_();
}

void LoginFinishListen::CloseWithoutChoice() {
    // Platform id -1 is the guest's case, and the id is read before SignOut runs. Screens waiting
    // for a guest login hear of the failure; a platform login ends without that event.
    if (DataCenterLoginMgr::GetPlatformID() == -1) DispatcherMgr::Emit("Guest_Login_Fail");
    DataCenterLoginMgr::I().SignOut(false);
}

}  // namespace zindora::account
