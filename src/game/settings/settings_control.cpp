/*
 * Shows the saved settings on the panel's buttons, applies a switch's tap to the running service,
 * and writes the switches back when the component is disabled or destroyed. Start sets the three
 * switches before it subscribes their handlers, and leaves the festival button and the language
 * list to helpers. A switch keeps its state in the button's interactable flag, which the click
 * handlers flip and SaveSwitches can fall back on. The language list's set-up, its delayed
 * settling and its click handlers share nSelectIndex and _selectedToggle, which have to follow the
 * same row.
 */
#include "game/settings/settings_control.h"

#include <any>
#include <optional>

#include "data/player/db.h"
#include "engine/engine.h"
#include "engine/platform/device_services.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_components.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/device/vibration_controller.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/dialogs/msg_box_dialog.h"
#include "framework/language/language_extend.h"
#include "framework/language/language_manager.h"
#include "framework/logging/logs.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/sound/audio_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/account/init_user_detail_info_set.h"
#include "game/account/new_login_cfg.h"
#include "game/festival/festival_mgr.h"
#include "game/settings/rank_name_dialog.h"
#include "game/settings/settings_rules.h"
#include "services/server_config.h"

namespace zindora::settings {
namespace {

constexpr const char* kCopied = "Language125";
constexpr const char* kQuitAsk = "Language323";

/// The switch's new state: a tap flips it.
bool Flip(MButton& button) {
    // The interactable flag is the switch's state: true means on, so a tap on a switch that is on
    // turns the flag false and returns false.
    const bool on = !button.Interactable();
    button.SetInteractable(on);
    return on;
}

DeviceServices& Device() {
    static DeviceServices services;
    return services;
}

// Opens a message box on the top layer with the text of a language key. The box is filled before
// Open_, and `answer` receives the player's choice; a caller that only informs leaves it out.
void Message(const char* key, bool twoButtons, Callback<bool> answer = nullptr) {
    auto& box = SceneMgr::AddTopNode<MsgBoxDialog>(MsgBoxDialog::kTemplate);
    box.Show("", std::move(answer), twoButtons);
    box.SetMsg(key);
    box.Open_();
}

}  // namespace

ZINDORA_COMPONENT(SettingsControl);

void SettingsControl::Declare(Declaration<SettingsControl>& declare) {
    declare.Field("btnSound", &SettingsControl::btnSound);
    declare.Field("btnMusic", &SettingsControl::btnMusic);
    declare.Field("btnVibrate", &SettingsControl::btnVibrate);
    declare.Field("btnReName", &SettingsControl::btnReName);
    declare.Field("btnQuit", &SettingsControl::btnQuit);
    declare.Field("btnFestival", &SettingsControl::btnFestival);
    declare.Field("btnExpand", &SettingsControl::btnExpand);
    declare.Field("spBtnExpand", &SettingsControl::spBtnExpand);
    declare.Field("pScroll", &SettingsControl::pScroll);
    declare.Field("pCell", &SettingsControl::pCell);
    declare.Field("ttVersion", &SettingsControl::ttVersion);
    declare.Field("uerIdTex", &SettingsControl::uerIdTex);
    declare.Handler("ClickCopyUid", &SettingsControl::ClickCopyUid);
    declare.Handler("ClickBtnContactUs", &SettingsControl::ClickBtnContactUs);
    declare.Handler("ClickLogin", &SettingsControl::ClickLogin);
}

// Puts one handler on both click lists. The switches use their interactable flag as on and off, so
// a tap has to be heard in either state, or a switch turned off could not be turned on again. A
// missing button is skipped.
void SettingsControl::Bind(MButton* button, void (SettingsControl::*handler)(MButton&)) {
    if (button == nullptr) return;
    button->onClick.Add({this, handler});
    button->onUnClick.Add({this, handler});
}

void SettingsControl::Start() {
    if (btnSound) btnSound->SetInteractable(DB::User->BSound.Get());
    if (btnMusic) btnMusic->SetInteractable(DB::User->BMusic.Get());
    // The vibration controller, when it runs, is asked for its live state, and the saved value is
    // the fallback; SaveSwitches prefers the live state in the same way.
    if (btnVibrate)
        btnVibrate->SetInteractable(VibrationController::I() ? VibrationController::I()->IsShockdOn()
                                                             : DB::User->BVibrate.Get());
    Bind(btnSound.Get(), &SettingsControl::ClickBtnSound);
    Bind(btnMusic.Get(), &SettingsControl::ClickBtnMusic);
    Bind(btnVibrate.Get(), &SettingsControl::ClickBtnVibrate);
    if (btnQuit) btnQuit->onClick.Add({this, &SettingsControl::ClickQuitBtn});
    if (btnReName) btnReName->onClick.Add({this, &SettingsControl::ClickBtnReName});
    RefreshReName();
    InitFestival();
    const std::string& userId = DB::Account->Userid.Get();
    if (uerIdTex) {
        uerIdTex->GetNode().SetActive(!userId.empty());
        uerIdTex->SetText("ID:" + userId);
    }
    if (ttVersion) {
        ttVersion->SetText("Version:" + account::NewLoginCfg::AppVersion());
        LanguageExtend::SetLKey(*ttVersion, "Settings_Version", account::NewLoginCfg::AppVersion());
    }
    InitLanguages();
}

void SettingsControl::InitFestival() {
    if (!btnFestival) return;
    festival::FestivalMgr& festivals = festival::FestivalMgr::I();
    // The button's parent is hidden when no festival runs. The row is laid out again only after
    // that, since showing or hiding one entry changes what has to be centred.
    if (Node* parent = btnFestival->GetNode().Parent()) {
        parent->SetActive(festivals.HasFestival());
        if (Node* row = parent->Parent(); row != nullptr) {
            if (auto* layout = row->GetComponent<CenteredRow>()) layout->Refresh();
        }
    }
    btnFestival->SetInteractable(festivals.isShow());
    Bind(btnFestival.Get(), &SettingsControl::ClickBtnFestival);
}

// Builds one row for each configured language by cloning pCell, and scrolls to the current one.
// When no configured name equals the current language, nSelectIndex and _selectedToggle keep their
// earlier values, by default row 0 and no toggle.
void SettingsControl::InitLanguages() {
    if (!pScroll || !pCell) return;
    pCell->GetNode().SetActive(false);
    Node& content = pScroll->Content() != nullptr ? pScroll->Content()->GetNode() : pScroll->GetNode();
    const LanguageManager& languages = LanguageManager::Instance();
    const float height = pCell->GetNode().GetOrAddComponent<UiRect>().Size().y;
    int row = 0;
    for (const auto& [name, config] : languages.cfgs()) {
        Node& cell = Clone(pCell->GetNode(), content);
        cell.SetName(name);
        // Rows stack downwards: with a 60-high cell, row 2 sits at y -120.
        cell.GetOrAddComponent<UiRect>().SetAnchoredPosition({0.0f, -height * static_cast<float>(row)});
        cell.SetActive(true);
        // No null check is needed: pCell refers to an MButton on the node being cloned.
        auto* button = cell.GetComponent<MButton>();
        // ClickBtnItem reads both back: `param` must hold a std::string with the language's name,
        // `nTag` the row number.
        button->param = name;
        button->nTag = row;
        button->onClick.Add({this, &SettingsControl::ClickBtnItem});
        if (auto* value = cell.FindChild("Value");
            value != nullptr && value->GetComponent<Label>() != nullptr)
            value->GetComponent<Label>()->SetText(config.describe);
        auto* toggle =
            cell.FindChild("Toggle") != nullptr ? cell.FindChild("Toggle")->GetComponent<Toggle>() : nullptr;
        // Each row starts unmarked, the current one too; LanguagesSettled marks that one after the
        // delay.
        if (toggle != nullptr) toggle->SetIsOn(false);
        if (name == languages.Language()) {
            nSelectIndex = row;
            _selectedToggle = toggle;
        }
        ++row;
    }
    pScroll->SetContentLength(height * static_cast<float>(row));
    SetScrollContentPosY(nSelectIndex);
    TweenMgr::DelayCall(kListSettleSeconds, {this, &SettingsControl::LanguagesSettled});
    if (btnExpand) {
        btnExpand->GetNode().SetActive(row > 1);
        btnExpand->onClick.Add({this, &SettingsControl::ClickBtnExpand});
    }
}

void SettingsControl::LanguagesSettled() {
    if (_selectedToggle) _selectedToggle->SetIsOn(true);
    if (pScroll) pScroll->SetEnabled(false);
}

void SettingsControl::SetScrollContentPosY(int index) {
    if (!pScroll || !pCell || pScroll->Content() == nullptr) return;
    const float height = pCell->GetNode().GetOrAddComponent<UiRect>().Size().y;
    pScroll->SetOffset(height * static_cast<float>(index));
}

void SettingsControl::Disabled() {
    SaveSwitches();
}

void SettingsControl::Destroyed() {
    // A second save after Disabled writes nothing for a switch that has not changed since.
    SaveSwitches();
}

void SettingsControl::SaveSwitches() const {
    // The live switches, or the buttons that stand for them when a service is not running.
    const AudioMgr* audio = AudioMgr::I();
    const VibrationController* haptics = VibrationController::I();
    // Writes only a known value that differs. An empty optional, which means that both the service
    // and the button are missing, leaves the saved value alone. A live true over a saved false
    // writes true; a matching pair writes nothing.
    const auto keep = [](Field<bool>& field, std::optional<bool> live) {
        if (live && *live != field.Get()) field.Set(*live);
    };
    const auto state = [](const Ref<MButton>& button) {
        return button ? std::optional<bool>(button->Interactable()) : std::nullopt;
    };
    keep(DB::User->BSound, audio ? std::optional<bool>(audio->IsSoundOn()) : state(btnSound));
    keep(DB::User->BMusic, audio ? std::optional<bool>(audio->IsMusicOn()) : state(btnMusic));
    keep(DB::User->BVibrate, haptics ? std::optional<bool>(haptics->IsShockdOn()) : state(btnVibrate));
}

void SettingsControl::ClickBtnSound(MButton& button) {
    const bool on = Flip(button);
    if (AudioMgr* audio = AudioMgr::I()) audio->SetSoundOn(on);
}

void SettingsControl::ClickBtnMusic(MButton& button) {
    const bool on = Flip(button);
    if (AudioMgr* audio = AudioMgr::I()) audio->SetMusicOn(on);
}

void SettingsControl::ClickBtnVibrate(MButton& button) {
    const bool on = Flip(button);
    VibrationController* haptics = VibrationController::I();
    if (haptics == nullptr) return;
    haptics->SetShockOn(on);
    if (on) haptics->ImpactL();
}

void SettingsControl::ClickBtnFestival(MButton& button) {
    festival::FestivalMgr::I().isShow(Flip(button));
}

// Flips whatever state it finds, so a caller must know the present one: ClickBtnItem calls it to
// fold a list that is open. An open list is 240 high and scrolls, a folded one is 60 high and does
// not.
void SettingsControl::ClickBtnExpand(MButton& button) {
    button.nTag = button.nTag == 0 ? 1 : 0;
    const bool open = button.nTag == 1;
    if (pScroll) {
        pScroll->GetNode().GetOrAddComponent<UiRect>().SetHeight(open ? kListOpenHeight : kListClosedHeight);
        pScroll->SetEnabled(open);
    }
    const std::size_t picture = open ? 0 : 1;
    Node* icon = button.GetNode().FindChild("Icon");
    if (auto* image = icon != nullptr ? icon->GetComponent<Image>() : nullptr;
        image != nullptr && picture < spBtnExpand.size())
        image->SetSprite(spBtnExpand[picture]);
    // Scrolled in both directions, so that a folded list shows the chosen row wherever the player
    // had scrolled to.
    SetScrollContentPosY(nSelectIndex);
}

void SettingsControl::ClickBtnItem(MButton& button) {
    Node* toggleNode = button.GetNode().FindChild("Toggle");
    auto* toggle = toggleNode != nullptr ? toggleNode->GetComponent<Toggle>() : nullptr;
    if (toggle != nullptr && toggle->IsOn()) return;
    // The old mark is cleared before _selectedToggle is replaced; afterwards nothing here would
    // refer to it, and two rows would stay marked.
    if (_selectedToggle) _selectedToggle->SetIsOn(false);
    if (toggle != nullptr) toggle->SetIsOn(true);
    _selectedToggle = toggle;
    // The pointer form of any_cast gives null for another type instead of throwing, and the
    // language is then left as it is.
    const auto* name = std::any_cast<std::string>(&button.param);
    if (name != nullptr) {
        LanguageManager::Instance().SetLanguage(*name);
        KeyValueStore::Get().SetString(LanguageManager::LanguageIdentify, *name);
    }
    // This fold still scrolls to the old nSelectIndex, and the two statements after it put that
    // right. Going from row 0 to row 3 with 60-high cells, the offset is set to 0 here and to 180
    // at the end.
    if (btnExpand) ClickBtnExpand(*btnExpand);
    nSelectIndex = button.nTag;
    SetScrollContentPosY(nSelectIndex);
}

void SettingsControl::ClickBtnReName(MButton& /*button*/) {
    RankNameDialog::Show(nullptr, {this, &SettingsControl::Renamed});
}

void SettingsControl::Renamed() {
    DispatcherMgr::Emit("Update_User_Name");
    // The dialog has stored the name before this callback runs, so the refresh already sees the
    // new one.
    RefreshReName();
}

void SettingsControl::RefreshReName() {
    if (btnReName) btnReName->GetNode().SetActive(IsShowReNameBtn(DB::Account->Name.Get()));
}

void SettingsControl::ClickCopyUid(MButton& /*button*/) {
    if (!uerIdTex || uerIdTex->Text().empty()) return;
    Device().CopyText(uerIdTex->Text());
    Message(kCopied, false);
}

void SettingsControl::ClickQuitBtn(MButton& /*button*/) {
    // The lambda captures nothing of this component and looks the engine up when the answer comes,
    // so it does not depend on the panel still being there.
    Message(kQuitAsk, true, Unowned([](bool yes) {
                if (yes && Engine::Exists()) Engine::Get().RequestQuit();
            }));
}

void SettingsControl::ClickLogin(MButton& /*button*/) {
    SceneMgr::AddTopNode<DialogShow>(account::InitUserDetailInfoSet::kTemplate);
}

void SettingsControl::ClickBtnContactUs(MButton& /*button*/) {
    const ServerConfig& config = ServerConfig::Get();
    SupportMailInfo info;
    info.address = config.supportMail;
    info.productName = "Zindora 3D";
    info.appVersion = account::NewLoginCfg::AppVersion();
    info.deviceModel = "Desktop";
    info.osText = "Linux";
    info.userId = DB::Account->Userid.Get();
    info.region = LanguageManager::SystemLanguage();
    // The link goes to the desktop's own opener as one argument, never through a shell.
    if (!DeviceServices::OpenMail(SupportMailLink(info)))
        Logs::Common().Warning("The support mail cannot open");
}

}  // namespace zindora::settings
