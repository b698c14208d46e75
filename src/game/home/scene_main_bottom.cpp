/*
 * Switches the home scene between its tab pages. A tap arrives in ClickBtn, which drops repeats
 * and passes a new choice to Select; that loads the page, moves the arrow, restyles the two
 * buttons and slides the pages. The current button and page are kept in _curBtn and _tfLayer, and
 * both are read as the old tab before they are overwritten. Other code reaches a tab through the
 * ClickBtn methods on the shared instance, and the bus can ask for Home as well.
 */
#include "game/home/scene_main_bottom.h"

#include <array>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/teams/red_dot_http_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora::home {
namespace {

constexpr float kArrowSeconds = 0.5f;
constexpr float kStyleSeconds = 0.3f;
constexpr std::string_view kSettingsDialog = "Templates/SettingsDialog";

UiRect* RectOf(Node* node) {
    return node != nullptr ? node->GetComponent<UiRect>() : nullptr;
}

}  // namespace

ZINDORA_COMPONENT(SceneMainBottom);

void SceneMainBottom::Declare(Declaration<SceneMainBottom>& declare) {
    declare.Field("tfContent", &SceneMainBottom::tfContent);
    declare.Field("imgArrow", &SceneMainBottom::imgArrow);
    declare.Field("btnShop", &SceneMainBottom::btnShop);
    declare.Field("homeBtn", &SceneMainBottom::homeBtn);
    declare.Field("teamBtn", &SceneMainBottom::teamBtn);
    declare.Field("btnGetEnergy", &SceneMainBottom::btnGetEnergy);
    declare.Field("teamRedObj", &SceneMainBottom::teamRedObj);
    declare.Handler("ClickBtn", &SceneMainBottom::ClickBtn);
    declare.Handler("ClickBtnSetting", &SceneMainBottom::ClickBtnSetting);
}

void SceneMainBottom::Created() {
    instance = this;
    DispatcherMgr::On("ActiveHomeBtn", this, &SceneMainBottom::ClickBtnHome);
    DispatcherMgr::On("CHECK_NEW_TEAMBOARD", this, &SceneMainBottom::TeamBoard);
}

void SceneMainBottom::Start() {
    // No tab is selected until this delayed call, so CurrentPage and CurrentButton return null
    // before it has run.
    TweenMgr::DelayCall(kFirstDelay, {this, [this] {
                                          if (homeBtn) ClickBtn(*homeBtn);
                                      }});
}

void SceneMainBottom::Destroyed() {
    DispatcherMgr::Off("ActiveHomeBtn", this, &SceneMainBottom::ClickBtnHome);
    DispatcherMgr::Off("CHECK_NEW_TEAMBOARD", this, &SceneMainBottom::TeamBoard);
    if (instance == this) instance = nullptr;
}

void SceneMainBottom::TeamBoard(std::optional<bool> hasNew) {
    if (teamRedObj) teamRedObj->SetActive(hasNew.value_or(false));
}

void SceneMainBottom::ClickBtn(MButton& button) {
    if (_curBtn == &button) return;
    // Sent before Select, while CurrentPage and CurrentButton still name the old tab.
    DispatcherMgr::Emit("Change_Module_Event");
    Select(button);
    // The tabs by their numbers, from kShop to kRank; other buttons of the bar are not tabs.
    static constexpr std::array<std::string_view, 5> kTabNames{"Shop", "Life", "Home", "Team", "Rank"};
    // Tabs count from 1 and the array from 0, so Home, tab 3, reads entry 2. The range check keeps
    // other tags from indexing outside the array.
    if (button.nTag >= kShop && button.nTag <= kRank)
        LogEvent::HomeButtonClick(kTabNames[static_cast<std::size_t>(button.nTag - kShop)]);
}

void SceneMainBottom::ClickBtnShop() {
    if (btnShop) btnShop->ClickSelf();
}

void SceneMainBottom::ClickBtnTeam() {
    // Select clears the dot too, but it is not reached when Team is already the current tab, so
    // the dot is cleared here first.
    if (teamRedObj) teamRedObj->SetActive(false);
    if (teamBtn) teamBtn->ClickSelf();
}

void SceneMainBottom::ClickBtnGetEnergy() {
    if (btnGetEnergy) btnGetEnergy->ClickSelf();
}

void SceneMainBottom::ClickBtnHome() {
    if (homeBtn) homeBtn->ClickSelf();
}

void SceneMainBottom::ClickBtnSetting() {
    if (SceneMgr::tfTopRoot) LoadMgr::LoadRes(kSettingsDialog, *SceneMgr::tfTopRoot);
}

void SceneMainBottom::Select(MButton& button) {
    if (!tfContent) return;
    Node* page = LoadMgr::LoadRes(button.sMsg, *tfContent);
    if (UiRect* arrow = RectOf(imgArrow.Get()); arrow != nullptr) {
        // The arrow takes only the button's x and keeps its own height.
        if (const UiRect* target = RectOf(&button.GetNode())) {
            UiTweens::MoveAnchored(*this, *arrow, {target->AnchoredPosition().x, arrow->AnchoredPosition().y},
                                   kArrowSeconds);
        }
    }
    Style(button, true);
    if (button.nTag == kTeam && teamRedObj) teamRedObj->SetActive(false);
    if (teams::RedDotHttpMgr* redDot = teams::RedDotHttpMgr::I.Get()) redDot->CheckChangeState(button.nTag);
    MButton* old = _curBtn.Get();
    // There is no old button on the first selection, so the first page appears in place without a
    // slide. ClickBtn has already ruled out the same button, which would otherwise be styled as
    // selected and then as unselected.
    if (old != nullptr) {
        Style(*old, false);
        if (Node* oldPage = _tfLayer.Get(); oldPage != nullptr && page != nullptr)
            Slide(*oldPage, *page, button.nTag < old->nTag);
    }
    _curBtn = &button;
    // When no page was made, the old one stays on screen and stays recorded here.
    if (page != nullptr) _tfLayer = page;
}

// The old page leaves on one side while the new one enters from the other, and the old one is
// destroyed on arrival. Going from Home (3) to Shop (1) gives toRight: with a width of 1000 the
// old page moves to x 1000 and the new one starts at -1000 and moves to 0.
void SceneMainBottom::Slide(Node& oldPage, Node& newPage, bool toRight) {
    UiRect* oldRect = RectOf(&oldPage);
    UiRect* newRect = RectOf(&newPage);
    // Without both rects nothing can slide, so the old page is removed at once instead of staying
    // under the new one.
    if (oldRect == nullptr || newRect == nullptr) {
        oldPage.Destroy();
        return;
    }
    // Quick tab changes can catch a page still moving, and two tweens would pull at the same
    // position.
    Tweens::Get().Kill(oldRect->Id(), true);
    Tweens::Get().Kill(newRect->Id(), true);
    // tfContent has to carry a UiRect, as its width is the distance of the slide.
    const float width = tfContent->GetComponent<UiRect>()->Size().x;
    const float out = toRight ? width : -width;
    Ref<Node> leaving = &oldPage;
    // The page may be gone before the slide ends, so the lambda holds a Ref and checks it.
    UiTweens::MoveAnchored(*this, *oldRect, {out, 0}, kSlideSeconds).OnComplete(Unowned([leaving] {
        if (Node* node = leaving.Get()) node->Destroy();
    }));
    newRect->SetAnchoredPosition({-out, 0});
    UiTweens::MoveAnchored(*this, *newRect, {0, 0}, kSlideSeconds);
}

// A selected tab cannot be tapped, its icon moves to the height of its Pos node and its name fades
// in. An unselected one gets the reverse, with the icon back at y 0; a tab without a Pos node
// keeps its icon at 0 either way.
void SceneMainBottom::Style(MButton& button, bool selected) {
    button.SetInteractableProperty(!selected);
    Node& node = button.GetNode();
    Node* icon = node.FindChild("Icon");
    Node* pos = node.FindChild("Pos");
    Node* name = node.FindChild("Name");
    if (UiRect* rect = RectOf(icon); rect != nullptr) {
        Tweens::Get().Kill(rect->Id(), false);
        icon->SetActive(true);
        const UiRect* mark = RectOf(pos);
        const float y = selected && mark != nullptr ? mark->AnchoredPosition().y : 0.0f;
        UiTweens::MoveAnchored(*this, *rect, {rect->AnchoredPosition().x, y}, kStyleSeconds);
    }
    if (auto* label = name != nullptr ? name->GetComponent<Label>() : nullptr) {
        Tweens::Get().Kill(label->Id(), false);
        UiTweens::Fade(*this, *label, selected ? 1.0f : 0.0f, kStyleSeconds);
    }
}

}  // namespace zindora::home
