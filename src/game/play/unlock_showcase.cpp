/*
 * Leads the player from a win that unlocks new kinds to the victory dialog, by way of a filling
 * bar and a showcase of spinning models. tryShow opens the bar's dialog; when the bar has filled,
 * or the button skips it, Finish runs the end callback, which destroys that dialog and opens the
 * showcase. The showcase lays out the kinds, starts one routine for each piece, and its button
 * opens the victory dialog. Bar and showcase both look up Curlv + 1, so Curlv has to keep its
 * value until the showcase has started.
 */
#include "game/play/unlock_showcase.h"

#include <algorithm>
#include <utility>

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world3d/body.h"
#include "engine/world3d/mesh_view.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/logging/logs.h"
#include "framework/outline/outline_3d.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/play/element_create_control.h"

namespace zindora {
namespace {

constexpr float kFillSeconds = 1.0f;
constexpr float kFullSeconds = 0.5f;
constexpr float kStepSeconds = 0.1f;

/// A row of kinds shows this many at most, or the larger number when it names that many.
constexpr std::size_t kSixRoom = 6;
constexpr std::size_t kEightRoom = 8;
constexpr int kColumns = 2;

const cfgLevelUnlock* RowOf(int level) {
    for (const cfgLevelUnlock& row : DataCfg::cfgLevelUnlocks) {
        if (row.id == level) return &row;
    }
    return nullptr;
}

// Without a user this is 0, so the callers that add one look at level 1.
int Curlv() {
    return DB::User.Get() != nullptr ? DB::User->Curlv.Get() : 0;
}

// Goes through the whole subtree, so that nested parts of a model land on the same layer as their
// root.
void SetLayerBelow(Node& node, int layer) {
    node.SetLayer(layer);
    for (int i = 0; i < node.ChildCount(); ++i) SetLayerBelow(node.Child(i), layer);
}

}  // namespace

UnlockMgr& UnlockMgr::Instance() {
    // Built on the first call, and the constructor reads the table only then: rows loaded later
    // would not reach the dictionary.
    static UnlockMgr instance;
    return instance;
}

UnlockMgr::UnlockMgr() {
    for (const cfgUnlockNewItem& row : DataCfg::cfgUnlockNewItems)
        cfgUnlockNewItemDict[row.level].push_back(row);
}

std::vector<cfgUnlockNewItem> UnlockMgr::GetLevelUnLockData(int level) const {
    const auto found = cfgUnlockNewItemDict.find(level);
    return found == cfgUnlockNewItemDict.end() ? std::vector<cfgUnlockNewItem>{} : found->second;
}

bool UnlockMgr::HaveUnlockItem(int) const {
    return !curGameUnlockModelIDs.empty();
}

bool UnlockMgr::SubFunctionIsUnlock(int id) {
    const int curlv = Curlv();
    // Compares with Curlv itself, not Curlv + 1: at Curlv 4 a row of level 5 is still locked. One
    // matching row is enough, and an id without a row counts as locked.
    return std::ranges::any_of(DataCfg::cfgUnlockNewItems, [id, curlv](const cfgUnlockNewItem& row) {
        return row.unlockid == id && row.level <= curlv;
    });
}

ZINDORA_COMPONENT(LevelUnlockProgressCom);

void LevelUnlockProgressCom::Declare(Declaration<LevelUnlockProgressCom>& declare) {
    declare.Field("numTxt", &LevelUnlockProgressCom::numTxt);
    declare.Field("pro", &LevelUnlockProgressCom::pro);
    declare.Field("isVictoryPanel", &LevelUnlockProgressCom::isVictoryPanel);
}

bool LevelUnlockProgressCom::UnlockAll() {
    const auto& rows = DataCfg::cfgLevelUnlocks;
    // Looks only at the last row, so the table must be sorted by id. With a last row of 8, Curlv 7
    // still has a level ahead (8 < 8 is false) and Curlv 8 has none.
    return rows.empty() || rows.back().id < Curlv() + 1;
}

bool LevelUnlockProgressCom::HaveUnlock() {
    if (UnlockAll()) return false;
    const cfgLevelUnlock* row = RowOf(Curlv() + 1);
    return row != nullptr && !row->unlockIds.empty();
}

std::pair<int, int> LevelUnlockProgressCom::Progress(int curlv) {
    int b = 0;
    int next = 1;
    // Ends with b as the last unlock level passed and next as the first one still ahead. With rows
    // 3 and 8, Curlv 4 gives b 3, next 8 and so (2, 5); Curlv 7 gives (5, 5), a full bar. Past the
    // last row next would stay 1 and den would not be positive, so Created asks UnlockAll first.
    for (const cfgLevelUnlock& row : DataCfg::cfgLevelUnlocks) {
        if (row.id >= curlv + 1) {
            next = row.id;
            break;
        }
        b = row.id;
    }
    return {curlv - b + 1, next - b};
}

void LevelUnlockProgressCom::Created() {
    bHasUnlock = HaveUnlock();
    if (UnlockAll() || (isVictoryPanel && bHasUnlock)) {
        GetNode().Destroy();
        return;
    }
    const std::pair<int, int> progress = Progress(Curlv());
    const int num = progress.first;
    const int den = progress.second;
    // The count reads what the bar shows: the step before this win until the bar has filled.
    if (numTxt) numTxt->SetText(Format("{0}/{1}", num - 1, den));
    const float from = den > 0 ? static_cast<float>(num - 1) / static_cast<float>(den) : 1.0f;
    const float to = den > 0 ? static_cast<float>(num) / static_cast<float>(den) : 1.0f;
    if (pro) pro->SetFillAmount(from);
    // For (2, 5) the fill moves from 0.2 to 0.4 while the text stays at 1/5, and turns to 2/5 at
    // the end.
    tw = Tweens::Get()
             .FromTo(
                 Id(),
                 [this](float value) {
                     if (pro) pro->SetFillAmount(value);
                 },
                 from, to, kFillSeconds)
             .SetEase(Ease::Linear)
             .OnComplete(Callback<>(this, [this, num, den] {
                 if (numTxt) numTxt->SetText(Format("{0}/{1}", num, den));
                 // The full bar holds a moment before the new toys come, so that it is seen full.
                 tw = Tweens::Get().Delay(Id(), kFullSeconds, Callback<>(this, [this] { Finish(); }));
             }));
    fullText = Format("{0}/{1}", num, den);
    fullAmount = to;
}

void LevelUnlockProgressCom::Finish() {
    // Stops whichever tween is running, the fill or the hold after it, so that a skipped bar is
    // not written to again.
    tw.Kill();
    if (numTxt) numTxt->SetText(fullText);
    if (pro) pro->SetFillAmount(fullAmount);
    if (!endCall) return;
    // endCall is emptied before it runs: a second Finish stops at the check above, and the local
    // keeps the callback alive while it tears down the dialog.
    const Callback<> call = std::exchange(endCall, nullptr);
    call();
}

void LevelUnlockProgressCom::Destroyed() {
    tw.Kill();
}

ZINDORA_COMPONENT(LevelUnlockProgress);

void LevelUnlockProgress::Declare(Declaration<LevelUnlockProgress>& declare) {
    declare.Field("com", &LevelUnlockProgress::com);
    declare.Handler("ClickNext", &LevelUnlockProgress::ClickNext);
}

void LevelUnlockProgress::ClickNext() {
    if (com) com->Finish();
}

bool LevelUnlockProgress::tryShow() {
    if (!LevelUnlockProgressCom::HaveUnlock()) return false;
    SceneMgr::AddTopNode<LevelUnlockProgress>(kTemplate);
    return true;
}

void LevelUnlockProgress::Start() {
    if (!com) return;
    com->setEndCall(Callback<>(this, [this] {
        // RemoveDialog needs the node, so it comes before Destroy; after Destroy nothing here
        // touches this component again.
        SceneMgr::RemoveDialog(GetNode());
        GetNode().Destroy();
        SceneMgr::AddTopNode<UnlockNewItemsControl>(UnlockNewItemsControl::kTemplate);
    }));
}

ZINDORA_COMPONENT(UnlockNewItemsControl);

void UnlockNewItemsControl::Declare(Declaration<UnlockNewItemsControl>& declare) {
    declare.Field("content", &UnlockNewItemsControl::content);
    declare.Field("pDialog", &UnlockNewItemsControl::pDialog);
    declare.Handler("ClickReceive", &UnlockNewItemsControl::ClickReceive);
}

std::vector<UnlockNewItemsControl::Place> UnlockNewItemsControl::Layout(const std::vector<int>& unlockIds) {
    // Eight or more kinds show the first eight; seven or fewer show at most six.
    const std::size_t room = unlockIds.size() >= kEightRoom ? kEightRoom : kSixRoom;
    std::vector<Place> layout;
    for (std::size_t i = 0; i < unlockIds.size(); ++i) {
        const int id = unlockIds[i];
        if (!DataCfg::cfgModels.contains(id)) {
            Logs::Common().Error("ID:{0} no find last in cfgSynthetic!", id);
            continue;
        }
        // i counts places in the list, not pieces kept: an unknown id among the first six uses up
        // its place, and a later kind does not move up. Ids beyond the room are still checked and
        // logged.
        if (i < room) layout.push_back({id, kAreaMiddle, 1.0f});
    }
    // Also keeps columns from being 0 in the divisions below.
    if (layout.empty()) return layout;
    const int count = static_cast<int>(layout.size());
    const int columns = std::min(count, kColumns);
    // Rounds up: five kinds in two columns make (5 + 1) / 2 = 3 rows. Each cell is then 2.0 wide
    // and about 1.53 high, and grow is 1.53 / 1.45, about 1.06. A lone kind would reach 2.76 and
    // is held at kMaxGrow.
    const int rows = (count + columns - 1) / columns;
    const float width = 2.0f * kAreaHalfWidth / static_cast<float>(columns);
    const float height = 2.0f * kAreaHalfHeight / static_cast<float>(rows);
    const float grow = std::min(kMaxGrow, std::min(width, height) / kToyRoom);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        // Offsets are counted in cells from the middle. With five kinds the first stands at column
        // -0.5 and one row up, x -1.0 and z about 2.63; the fifth is alone in its row, so inRow is
        // 1 and its column 0.
        const float column = static_cast<float>(i % columns) - static_cast<float>(inRow - 1) * 0.5f;
        const float fromMiddle = static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row);
        Place& place = layout[static_cast<std::size_t>(i)];
        place.position = kAreaMiddle + Vec3{column * width, 0.0f, fromMiddle * height};
        place.grow = grow;
    }
    return layout;
}

void UnlockNewItemsControl::Start() {
    const cfgLevelUnlock* row = RowOf(Curlv() + 1);
    if (row == nullptr || row->unlockIds.empty()) return;
    // The routines start together and wait equally long, so the bursts appear together and the
    // pieces one step later.
    for (const Place& place : Layout(row->unlockIds))
        _routines.push_back(Routines::Get().Start(*this, ShowPiece(place)));
}

// The place is taken by value because the list that Start loops over is gone before the waits end.
Routine UnlockNewItemsControl::ShowPiece(Place place) {
    co_await Seconds(kStepSeconds);
    if (!content) co_return;
    if (Node* burst = LoadMgr::LoadRes(kEffect, *content)) {
        burst->SetLocalPosition(place.position);
        burst->SetLocalScale(Vec3{place.grow});
        SetLayerBelow(*burst, kHouse3DLayer);
    }
    co_await Seconds(kStepSeconds);
    // content is tested again after the second wait, since the showcase can lose it in the
    // meantime.
    const auto model = DataCfg::cfgModels.find(place.id);
    if (model == DataCfg::cfgModels.end() || !content) co_return;
    // A piece is the element template dressed in the kind's model, as on the board.
    Node* piece = LoadMgr::LoadRes(ElementCreateControl::kTemplate, *content);
    if (piece == nullptr) co_return;
    // The mesh goes on the "Model" child, or on the piece itself when the template has no such
    // child.
    Node* modelNode = piece->FindChild("Model");
    (modelNode != nullptr ? *modelNode : *piece).AddComponent<MeshView>().mesh =
        "Elements/" + model->second.template_;
    if (modelNode != nullptr) {
        if (auto* outline = modelNode->GetComponent<Outline3D>()) outline->SetEnabled(false);
    }
    // A kinematic body is not moved by physics, so the piece stays at the place given below.
    if (auto* body = piece->GetComponent<Body>()) body->SetKinematic(true);
    SetLayerBelow(*piece, kHouse3DLayer);
    piece->AddComponent<UnlockNewItem>();
    piece->SetLocalPosition(place.position);
    piece->SetLocalScale(Vec3{model->second.unlockScale * place.grow});
    piece->SetLocalRotation(RotationFromAngles(model->second.unlockAngle));
    // Activated last, when model, layer, place and scale are all set.
    piece->SetActive(true);
}

void UnlockNewItemsControl::ClickReceive(MButton& button) {
    // Disabled first, so that a second press during the closing cannot open another victory
    // dialog.
    button.SetInteractableProperty(false);
    if (content) content->SetActive(false);
    // Captures nothing, so it does not depend on this component still existing when the dialog has
    // closed. A failed opening is logged and goes no further.
    const auto next = [] {
        UnlockMgr::Instance().ClearUnlockModeIDs();
        try {
            SceneMgr::AddNodeObject(victoryDialog, SceneMgr::tfTopRoot.Get());
        } catch (const std::exception&) {
            Logs::Common().Error("no victory dialog to open");
        }
    };
    if (pDialog) {
        pDialog->Close_(Callback<>(Unowned(next)));
    } else {
        next();
    }
}

ZINDORA_COMPONENT(UnlockNewItem);

void UnlockNewItem::Declare(Declaration<UnlockNewItem>&) {}

void UnlockNewItem::Update() {
    Node& node = GetNode();
    // Scaled by the frame's time, so the speed does not depend on the frame rate. The turn stands
    // left of the current rotation, which keeps the axis fixed however unlockAngle tilted the
    // piece.
    const Vec3 turn = RotateSpeed * Clock::Get().Delta();
    node.SetRotation(RotationFromAngles(turn) * node.Rotation());
}

ZINDORA_COMPONENT(FuseTeacherDialog);

void FuseTeacherDialog::Declare(Declaration<FuseTeacherDialog>& declare) {
    declare.Field("pDialog", &FuseTeacherDialog::pDialog);
    declare.Field("closeBtn", &FuseTeacherDialog::closeBtn);
}

void FuseTeacherDialog::Show() {
    if (pDialog) pDialog->Open_();
    if (!closeBtn) return;
    closeBtn->SetInteractableProperty(false);
    // The lesson closes by itself and hands on once.
    if (pDialog) pDialog->Close_(onClose);
}

}  // namespace zindora
