/*
 * Runs the medal selection: a list with three cells to a row, the dialog with its two kinds of
 * medal, and the guide for the first visit. A tap on a cell sets MedalMgr's CurSelectId and emits
 * "Show_MedalDesc"; the list answers by opening or closing the description under that row and
 * setting its rows again. CurSelectId is a mere highlight until the save button, or a yes to the
 * question on closing, copies it to DB::User->Medal and emits "Update_User_Medal".
 */
#include "game/medals/select_medal_dialog.h"

#include <algorithm>
#include <utility>

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/rewards/global_messages.h"
#include "services/analytics/log_event.h"

namespace zindora::medals {
namespace {

constexpr std::string_view kLockedKey = "Language297";
constexpr std::string_view kWearKey = "Language295";
constexpr std::string_view kGuideTemplate = "Templates/Medal/MedalGuideInside";
constexpr std::string_view kDescTemplate = "Templates/Medal/MedalDescDialog";
// The arrow in SelectMedalGroupItem::Init takes cell 1 as the middle, so it relies on three cells
// to a row.
constexpr int kPerRow = 3;
constexpr float kGuideDelay = 0.5f;
constexpr float kGuideMask = 0.8f;
constexpr float kScrollSeconds = 0.2f;

/// A medal worn, by the save button or by the question when the dialog closes.
void ReportChange(int id) {
    LogEvent::I().Track("Medal_Change").Add("Medal_ID", id).CommonAttr(true).Send();
}

}  // namespace

ZINDORA_COMPONENT(SelectMedalCelltem);
ZINDORA_COMPONENT(SelectMedalGroupItem);
ZINDORA_COMPONENT(SelectMedalScrollView);
ZINDORA_COMPONENT(SelectMedalDialog);
ZINDORA_COMPONENT(MedalGuideInside);
ZINDORA_COMPONENT(MedalDialogClick);

// --- one cell -----------------------------------------------------------------------------------

void SelectMedalCelltem::Declare(Declaration<SelectMedalCelltem>& declare) {
    declare.Field("imageIcon", &SelectMedalCelltem::imageIcon);
    declare.Field("imageSelect", &SelectMedalCelltem::imageSelect);
    declare.Field("imageUsed", &SelectMedalCelltem::imageUsed);
    declare.Field("redObj", &SelectMedalCelltem::redObj);
    declare.Field("tfMask", &SelectMedalCelltem::tfMask);
    declare.Field("tfProgress", &SelectMedalCelltem::tfProgress);
    declare.Field("imageProgress", &SelectMedalCelltem::imageProgress);
    declare.Field("textProgress", &SelectMedalCelltem::textProgress);
    declare.Field("imageLock", &SelectMedalCelltem::imageLock);
    declare.Field("BtnClick", &SelectMedalCelltem::BtnClick);
    declare.Handler("OnClickCellItem", &SelectMedalCelltem::OnClickCellItem);
}

void SelectMedalCelltem::Created() {
    for (const Ref<Node>& node : {imageSelect, tfMask, tfProgress, imageUsed})
        if (node) node->SetActive(false);
}

void SelectMedalCelltem::UpdateUI() {
    const cfg_medal& cfg = medalData.cfg;
    if (redObj) redObj->SetActive(DB::Bag->NewGetMedals.Contains(cfg.ID));
    if (imageSelect) imageSelect->SetActive(cfg.ID == MedalMgr::I().CurSelectId);
    if (imageUsed) imageUsed->SetActive(cfg.ID == DB::User->Medal);
    if (imageIcon) imageIcon->SetSprite("MedalIcon/" + cfg.Icon);
    const bool unlocked = MedalMgr::IsUnlock(cfg);
    if (tfMask) tfMask->SetActive(!unlocked);
    if (unlocked) return;
    // Progress belongs to the star medal just above the reached level. With LvMedal at 3, level 4
    // shows its stars, while level 5 and a special medal not owned show the lock.
    const bool next = cfg.Type == static_cast<int>(MedalType::Normall) && cfg.Lv == DB::User->LvMedal + 1;
    if (tfProgress) tfProgress->SetActive(next);
    if (imageLock) imageLock->SetActive(!next);
    if (!next) return;
    const int stars = DB::User->SumStar;
    if (textProgress) textProgress->SetText(Format("{0}/{1}", stars, cfg.Count));
    // 45 stars of 60 fill 0.75 of the bar. The clamp holds a larger total at 1, and a Count of
    // zero gives a full bar instead of a division by zero.
    if (imageProgress)
        imageProgress->SetFillAmount(
            cfg.Count > 0 ? std::clamp(static_cast<float>(stars) / static_cast<float>(cfg.Count), 0.0f, 1.0f)
                          : 1.0f);
}

void SelectMedalCelltem::OnClickCellItem() {
    // Choosing a cell by hand ends the guide too, if it is still up.
    if (MedalGuideInside::I) MedalGuideInside::I->GetNode().Destroy();
    MedalMgr::I().CurSelectId = medalData.cfg.ID;
    if (redObj && redObj->IsActiveInTree()) {
        redObj->SetActive(false);
        // The mark goes before the event, because the listeners work out their dots again from
        // NewGetMedals.
        DB::Bag->NewGetMedals.Remove(medalData.cfg.ID, true);
        DispatcherMgr::Emit("Update_User_MedalRed");
    }
    // Sent last: the list sets its rows again on this event, and the cells draw from the highlight
    // and the marks changed above.
    DispatcherMgr::Emit("Show_MedalDesc", groupIndex, medalData.cellIndex);
}

// --- one row ------------------------------------------------------------------------------------

void SelectMedalGroupItem::Declare(Declaration<SelectMedalGroupItem>& declare) {
    declare.Field("items", &SelectMedalGroupItem::items);
    declare.Field("tfTips", &SelectMedalGroupItem::tfTips);
    declare.Field("imageArrow", &SelectMedalGroupItem::imageArrow);
    declare.Field("textDesc", &SelectMedalGroupItem::textDesc);
}

void SelectMedalGroupItem::Created() {
    if (tfTips) tfTips->SetActive(false);
}

void SelectMedalGroupItem::Init(const MedalGroupData& group) {
    // Rows are reused, so cells beyond the group's medals are hidden, not just left alone. With 7
    // medals the last row holds one and hides its other two cells.
    for (std::size_t i = 0; i < items.size(); ++i) {
        SelectMedalCelltem* cell = items[i].Get();
        if (cell == nullptr) continue;
        const bool shown = i < group.medalDatas.size();
        cell->GetNode().SetActive(shown);
        if (!shown) continue;
        cell->groupIndex = group.groupIndex;
        cell->medalData = group.medalDatas[i];
        cell->UpdateUI();
    }
    // A value of -1 means that no description is open here. The panel is switched on every bind,
    // so a reused row does not keep the description of the group it showed before.
    const int open = group.cellIndexOfShowTips;
    if (tfTips) tfTips->SetActive(open >= 0);
    if (open < 0 || static_cast<std::size_t>(open) >= group.medalDatas.size()) return;
    if (imageArrow) {
        if (auto* rect = imageArrow->GetComponent<UiRect>()) {
            const Vec2 at = rect->AnchoredPosition();
            // Cells 0, 1 and 2 put the arrow at -kArrowX, 0 and kArrowX; its height stays as the
            // template has it.
            rect->SetAnchoredPosition({kArrowX * static_cast<float>(open - 1), at.y});
        }
    }
    const cfg_medal& cfg = group.medalDatas[static_cast<std::size_t>(open)].cfg;
    if (!textDesc) return;
    // A star medal's text is given its threshold as an argument; a special medal's text takes
    // none.
    if (cfg.Type == static_cast<int>(MedalType::Normall)) {
        LanguageExtend::SetLKey(*textDesc, cfg.Desc, cfg.Count);
    } else {
        LanguageExtend::SetLKey(*textDesc, cfg.Desc);
    }
}

// --- the list -----------------------------------------------------------------------------------

void SelectMedalScrollView::Declare(Declaration<SelectMedalScrollView>& declare) {
    declare.Field("list", &SelectMedalScrollView::list);
}

void SelectMedalScrollView::Created() {
    DispatcherMgr::On("Show_MedalDesc", this, &SelectMedalScrollView::ShowMedalDesc);
    // Set here so that the binder is in place before Start fills the list for the first time.
    if (list) list->bindRow = {this, &SelectMedalScrollView::BindRow};
}

void SelectMedalScrollView::Start() {
    RefreshItems();
}

void SelectMedalScrollView::Destroyed() {
    DispatcherMgr::Off("Show_MedalDesc", this, &SelectMedalScrollView::ShowMedalDesc);
}

void SelectMedalScrollView::RefreshItems() {
    auto& mgr = MedalMgr::I();
    // The highlight goes back to the worn medal on every refresh, so changing the tab drops a
    // choice that was not saved.
    if (mgr.CurSelectId != DB::User->Medal) mgr.CurSelectId = DB::User->Medal;
    // These are indexes into medalGroupDatas, which is rebuilt below. Kept from a longer list,
    // they could point past the end of the new one when ShowMedalDesc next closes the old
    // description.
    lastGroupIndexOfShowTips = -1;
    lastCellIndexOfShowTips = -1;
    std::vector<cfg_medal> rows = MedalMgr::GetCfgsByType(medalType);
    if (medalType == MedalType::Special) MedalMgr::SortSpecialMedals(rows);
    // Rounds up, so a last row that is not full still counts: 7 medals give (7 + 2) / 3 = 3 rows,
    // and none give 0.
    iGroupCount = (static_cast<int>(rows.size()) + kPerRow - 1) / kPerRow;
    medalGroupDatas.clear();
    for (int g = 0; g < iGroupCount; ++g) {
        MedalGroupData group{.groupIndex = g};
        for (int c = 0; c < kPerRow; ++c) {
            // Place in the whole list, counted row by row: row 1, cell 2 is index 5. The loop
            // stops early in a last row that is not full.
            const int index = g * kPerRow + c;
            if (index >= static_cast<int>(rows.size())) break;
            group.medalDatas.push_back({index, c, rows[static_cast<std::size_t>(index)]});
        }
        medalGroupDatas.push_back(std::move(group));
    }
    ResetList();
}

void SelectMedalScrollView::ResetList() {
    if (!list) return;
    // One entry for each group, all of the same kind; a row's height is settled in BindRow.
    const std::vector<int> kinds(static_cast<std::size_t>(iGroupCount), 0);
    list->SetRows(kinds);
}

void SelectMedalScrollView::BindRow(Node& row, int index) {
    if (index < 0 || index >= iGroupCount) return;
    const MedalGroupData& group = medalGroupDatas[static_cast<std::size_t>(index)];
    // Named after their place, so that a row can be found while rows are reused.
    row.SetName(Format("Group{0}", index));
    if (auto* item = row.GetComponent<SelectMedalGroupItem>()) item->Init(group);
    // The row grows to make room for an open description and must shrink again when it is reused
    // for a closed one.
    if (auto* rect = row.GetComponent<UiRect>())
        rect->SetHeight(group.cellIndexOfShowTips < 0 ? SelectMedalGroupItem::kHeight
                                                      : SelectMedalGroupItem::kHeightWithTips);
}

void SelectMedalScrollView::ShowMedalDesc(int groupIndex, int cellIndex) {
    if (groupIndex < 0 || groupIndex >= iGroupCount) return;
    auto groupAt = [this](int g) -> MedalGroupData& { return medalGroupDatas[static_cast<std::size_t>(g)]; };
    // At most one description is open in the list. A second tap on the same cell closes it; a tap
    // elsewhere moves it. From row 0, cell 1 to row 2, cell 0, row 0 goes back to -1 and row 2
    // gets 0; within one row only the cell index changes.
    if (lastGroupIndexOfShowTips == groupIndex && lastCellIndexOfShowTips == cellIndex) {
        groupAt(groupIndex).cellIndexOfShowTips = -1;
        lastGroupIndexOfShowTips = -1;
        lastCellIndexOfShowTips = -1;
    } else {
        if (lastGroupIndexOfShowTips >= 0 && lastGroupIndexOfShowTips != groupIndex)
            groupAt(lastGroupIndexOfShowTips).cellIndexOfShowTips = -1;
        groupAt(groupIndex).cellIndexOfShowTips = cellIndex;
        lastGroupIndexOfShowTips = groupIndex;
        lastCellIndexOfShowTips = cellIndex;
    }
    ResetList();
    // Scrolls after the rows are set again, since opening or closing a description changes their
    // heights.
    if (list) list->ScrollTo(groupIndex, 0.0f, kScrollSeconds);
}

// --- the dialog ---------------------------------------------------------------------------------

SelectMedalDialog& SelectMedalDialog::Create() {
    return SceneMgr::AddTopNode<SelectMedalDialog>(kTemplate);
}

void SelectMedalDialog::Declare(Declaration<SelectMedalDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("BtnSave", &SelectMedalDialog::BtnSave);
    declare.Field("BtnDesc", &SelectMedalDialog::BtnDesc);
    declare.Field("BtnClose", &SelectMedalDialog::BtnClose);
    declare.Field("tabTypeBtns", &SelectMedalDialog::tabTypeBtns);
    declare.Field("normallyButtonRedObj", &SelectMedalDialog::normallyButtonRedObj);
    declare.Field("specialButtonRedObj", &SelectMedalDialog::specialButtonRedObj);
    declare.Field("pScroll", &SelectMedalDialog::pScroll);
    declare.Field("tfGuide", &SelectMedalDialog::tfGuide);
    declare.Handler("OnClickTabBtn", &SelectMedalDialog::OnClickTabBtn);
    declare.Handler("OnClickBtnSave", &SelectMedalDialog::OnClickBtnSave);
    declare.Handler("OnClickBtnClose", &SelectMedalDialog::OnClickBtnClose);
    declare.Handler("OnClickBtnDesc", &SelectMedalDialog::OnClickBtnDesc);
}

void SelectMedalDialog::Created() {
    DialogBase::Created();
    DispatcherMgr::On("Update_User_MedalRed", this, &SelectMedalDialog::SetRedPoint);
}

void SelectMedalDialog::Destroyed() {
    DialogBase::Destroyed();
    DispatcherMgr::Off("Update_User_MedalRed", this, &SelectMedalDialog::SetRedPoint);
}

void SelectMedalDialog::Start() {
    SetRedPoint();
    // No refresh here, because the list fills itself in its own Start.
    SetSelectBigButton(0, false);
    // The guide waits for the panel to settle, once a device.
    Open_({this, &SelectMedalDialog::ShowGuide});
    LogEvent::I().Track("Medal_Open").CommonAttr(true).Send();
}

void SelectMedalDialog::SetRedPoint() {
    if (normallyButtonRedObj)
        normallyButtonRedObj->SetActive(MedalMgr::JudgeHasNewGetMedals({MedalType::Normall}));
    if (specialButtonRedObj)
        specialButtonRedObj->SetActive(MedalMgr::JudgeHasNewGetMedals({MedalType::Special}));
}

// The chosen tab's button is made inactive and the former one active again. An index without a
// button is passed over here, which also covers an iTypeIndex that names no tab yet.
void SelectMedalDialog::SetSelectBigButton(int index, bool refresh) {
    if (iTypeIndex >= 0 && static_cast<std::size_t>(iTypeIndex) < tabTypeBtns.size() &&
        tabTypeBtns[iTypeIndex])
        tabTypeBtns[static_cast<std::size_t>(iTypeIndex)]->SetInteractable(true);
    if (index >= 0 && static_cast<std::size_t>(index) < tabTypeBtns.size() && tabTypeBtns[index])
        tabTypeBtns[static_cast<std::size_t>(index)]->SetInteractable(false);
    iTypeIndex = index;
    // Tabs follow the order of MedalType, which starts at 1: tab 0 is Normall and tab 1 is
    // Special. A button's nTag must keep to this order.
    medalType = static_cast<MedalType>(index + 1);
    if (refresh && pScroll) {
        // The type has to reach the list before RefreshItems, which picks its rows by it.
        pScroll->medalType = medalType;
        pScroll->RefreshItems();
    }
}

void SelectMedalDialog::OnClickTabBtn(MButton& button) {
    // The open tab is left alone, as a refresh would reset the highlight and close the
    // description.
    if (button.nTag != iTypeIndex) SetSelectBigButton(button.nTag, true);
}

// True while the highlighted medal may not be worn. A special medal must be in the bag; a star
// medal is open up to LvMedal, so at level 3 a medal of level 4 is still locked. It reads only
// MedalMgr and the player's data, so the callback that follows closing can use it without the
// dialog.
bool SelectMedalDialog::CheckCurSelectIsNotUnlock() {
    const cfg_medal* cfg = MedalMgr::GetCfgById(MedalMgr::I().CurSelectId);
    // A highlight that names no row counts as locked: nothing unknown is worn.
    if (cfg == nullptr) return true;
    switch (static_cast<MedalType>(cfg->Type)) {
        case MedalType::Special: return !DB::Bag->Medal.Contains(cfg->ID);
        case MedalType::Normall: return cfg->Lv > DB::User->LvMedal;
        default: return false;
    }
}

void SelectMedalDialog::Wear() {
    const int id = MedalMgr::I().CurSelectId;
    ReportChange(id);
    DB::User->Medal = id;
    // From now on CheckUpMedal no longer wears a new star medal by itself; it only marks it.
    DB::User->IsChangedMedal = true;
    // Comes after the new id is stored, because UpdateMedal reads the id from DB::User when it
    // redraws.
    DispatcherMgr::Emit("Update_User_Medal");
}

void SelectMedalDialog::OnClickBtnSave() {
    // A locked choice only brings the message; the dialog stays open and the worn medal does not
    // change.
    if (CheckCurSelectIsNotUnlock()) {
        Global::ShowMsgTip(kLockedKey);
        return;
    }
    Wear();
    Close_();
}

void SelectMedalDialog::OnClickBtnClose() {
    // The callback captures nothing of the dialog and works through MedalMgr and DB::User alone,
    // so it does not depend on the dialog still being there.
    Close_(Unowned([] {
        auto& user = *DB::User;
        // Closing before the guide came up counts as the first visit as well, so the guide does
        // not appear next time.
        if (user.IsFirstEnterMedal) user.IsFirstEnterMedal = false;
        auto& mgr = MedalMgr::I();
        // The question is asked only for a medal that could be worn and is not worn already. With
        // medal 2 worn, highlighting an unlocked medal 4 asks; highlighting a locked one does not.
        if (!CheckCurSelectIsNotUnlock() && mgr.CurSelectId != user.Medal) {
            Global::CreateMsgBoxDialog(kWearKey,
                                       Callback<bool>(&mgr,
                                                      [](bool yes) {
                                                          auto& medals = MedalMgr::I();
                                                          // A no puts the highlight back on the worn medal; a
                                                          // yes takes the same steps as Wear. The answer comes
                                                          // later, so the highlight is read afresh from
                                                          // MedalMgr.
                                                          if (!yes) {
                                                              medals.CurSelectId = DB::User->Medal;
                                                              return;
                                                          }
                                                          ReportChange(medals.CurSelectId);
                                                          DB::User->Medal = medals.CurSelectId;
                                                          DB::User->IsChangedMedal = true;
                                                          DispatcherMgr::Emit("Update_User_Medal");
                                                      }),
                                       true);
            return;
        }
        // Nothing to ask: a locked highlight is dropped and the worn medal is highlighted again.
        mgr.CurSelectId = user.Medal;
    }));
}

void SelectMedalDialog::OnClickBtnDesc() {
    SceneMgr::AddTopNode<MedalDialogClick>(kDescTemplate);
}

void SelectMedalDialog::ShowGuide() {
    auto& user = *DB::User;
    if (!user.IsFirstEnterMedal) return;
    // Cleared before the guide is made, so a later call returns early.
    user.IsFirstEnterMedal = false;
    auto& guide = SceneMgr::AddTopNode<MedalGuideInside>(kGuideTemplate);
    guide.Show(tfGuide.Get());
}

// --- the guide and the page ---------------------------------------------------------------------

void MedalGuideInside::Declare(Declaration<MedalGuideInside>& declare) {
    declare.Field("tfNode", &MedalGuideInside::tfNode);
    declare.Field("btnClick", &MedalGuideInside::btnClick);
    declare.Field("btnSeclect", &MedalGuideInside::btnSeclect);
    declare.Field("imageMask", &MedalGuideInside::imageMask);
    declare.Handler("OnClickClose", &MedalGuideInside::OnClickClose);
    declare.Handler("OnClickSelect", &MedalGuideInside::OnClickSelect);
}

void MedalGuideInside::Created() {
    // Lets a tap on a medal cell find the open guide and end it.
    I = this;
    if (tfNode) tfNode->SetActive(false);
    // Both buttons stay dead until Reveal, so a tap during the delay cannot dismiss a guide that
    // has not been seen yet.
    if (btnClick) btnClick->SetInteractable(false);
    if (btnSeclect) btnSeclect->SetInteractable(false);
    if (imageMask) imageMask->SetAlpha(0.0f);
}

void MedalGuideInside::Destroyed() {
    if (I.Get() == this) I = nullptr;
    SceneMgr::RemoveDialog(GetNode());
}

void MedalGuideInside::Show(Node* tfTarget) {
    _target = tfTarget;
    TweenMgr::DelayCall(kGuideDelay, {this, &MedalGuideInside::Reveal});
}

void MedalGuideInside::Reveal() {
    if (imageMask) UiTweens::Fade(*this, *imageMask, kGuideMask, 0.2f);
    if (tfNode) {
        tfNode->SetActive(true);
        // Without a target the pointer appears where the template placed it.
        if (_target) PointAt(*_target);
    }
    if (btnClick) btnClick->SetInteractable(true);
    if (btnSeclect) btnSeclect->SetInteractable(true);
}

// Moves the pointer onto the target although the two may have different parents: the target's
// origin is taken to canvas space, then back through the inverse of the pointer's parent. If a
// needed part is missing, the pointer stays where it is.
void MedalGuideInside::PointAt(Node& target) {
    auto* rect = tfNode->GetComponent<UiRect>();
    const UiCanvas* canvas = UiCanvas::Of(*tfNode);
    Node* parent = tfNode->Parent();
    if (rect == nullptr || canvas == nullptr || parent == nullptr) return;
    // A point with nothing to draw is laid out only when asked.
    if (auto* targetRect = target.GetComponent<UiRect>()) targetRect->Refresh();
    rect->Refresh();
    // The target's middle in the pointer's parent, where the pointer's anchors put it.
    const Vec2 onCanvas = UiCanvas::Apply(canvas->ToCanvas(target), {0.0f, 0.0f});
    const Vec2 inParent = UiCanvas::Apply(glm::inverse(canvas->ToCanvas(*parent)), onCanvas);
    const Vec3 now = tfNode->LocalPosition();
    const Vec2 anchored = rect->AnchoredPosition();
    // Local and anchored positions can differ by the anchor's offset, so the difference is added
    // instead of setting the place directly. With local (10, 0), anchored (110, 0) and the target
    // at (60, 40), the pointer moves by (50, 40) to (160, 40).
    rect->SetAnchoredPosition({anchored.x + inParent.x - now.x, anchored.y + inParent.y - now.y});
}

void MedalGuideInside::OnClickClose() {
    GetNode().Destroy();
    I = nullptr;
}

void MedalGuideInside::OnClickSelect() {
    OnClickClose();
    // The guide is already being destroyed at this point, so the rest uses only MedalMgr and the
    // bus. The highlight is set before the event, as in a tap on a cell; the event names row 0,
    // cell 1.
    MedalMgr::I().CurSelectId = 1;
    DispatcherMgr::Emit("Show_MedalDesc", 0, 1);
}

void MedalDialogClick::Declare(Declaration<MedalDialogClick>& declare) {
    declare.Handler("OnClickClose", &MedalDialogClick::OnClickClose);
}

void MedalDialogClick::OnClickClose(MButton& button) {
    // Stops a second tap from closing the page twice.
    button.SetInteractable(false);
    // A page with a DialogBase closes through it; one without is taken off SceneMgr's dialogs by
    // hand and then destroyed.
    if (auto* dialog = GetComponent<DialogBase>()) {
        dialog->Close_();
        return;
    }
    SceneMgr::RemoveDialog(GetNode());
    GetNode().Destroy();
}

}  // namespace zindora::medals
