/*
 * Runs a sample screen with a scrolling list, a pile of falling toys and a dialog that pops open.
 * Created hides the dialog and hooks up the row binder, then Start fills the list and drops the
 * pile. The button tweens its own scale while pressed and raises onClick on a click. The scene's
 * node and component references may be unset, and the step that needs one is then skipped or falls
 * back.
 */
#include "app/sample/sample_scene.h"

#include <array>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "engine/world3d/body.h"
#include "engine/world3d/mesh_view.h"

namespace zindora::app {
namespace {

/// How far a pressed button sinks, as a share of its size.
constexpr float kPressedScale = 0.94f;
constexpr float kPressSeconds = 0.08f;
constexpr int kRowCount = 60;
/// Where toys appear above the table, in world units.
constexpr float kDropHalfWidth = 2.6f;
// Depths run from 0.9 - 3.4 = -2.5 to 0.9 + 3.4 = 4.3.
constexpr float kDropCentreDepth = 0.9f;
constexpr float kDropHalfDepth = 3.4f;
constexpr float kDropLowest = 1.0f;
constexpr float kDropHighest = 9.0f;
/// The board's layer, which the main camera draws and taps ray-cast against.
constexpr int kBoardLayer = 10;

}  // namespace

ZINDORA_COMPONENT(SampleButton);
ZINDORA_COMPONENT(SampleScene);

void SampleButton::Declare(Declaration<SampleButton>& declare) {
    declare.Field("onClick", &SampleButton::onClick);
}

void SampleButton::PointerDown(const UiPointer&) {
    // Both press tweens aim at absolute scales, so a button has to rest at scale 1; any other
    // resting size is lost after the first press.
    NodeTweens::Scale(*this, GetNode(), Vec3{kPressedScale, kPressedScale, 1.0f}, kPressSeconds);
}

void SampleButton::PointerUp(const UiPointer&) {
    NodeTweens::Scale(*this, GetNode(), Vec3{1.0f}, kPressSeconds);
}

void SampleButton::PointerClick(const UiPointer&) {
    onClick();
}

void SampleScene::Declare(Declaration<SampleScene>& declare) {
    declare.Field("models", &SampleScene::models);
    declare.Field("pieceCount", &SampleScene::pieceCount);
    declare.Field("list", &SampleScene::list);
    declare.Field("dialog", &SampleScene::dialog);
    declare.Field("dialogPanel", &SampleScene::dialogPanel);
    declare.Field("dialogText", &SampleScene::dialogText);
    declare.Field("nameField", &SampleScene::nameField);
    declare.Handler("OpenDialog", &SampleScene::OpenDialog);
    declare.Handler("CloseDialog", &SampleScene::CloseDialog);
}

void SampleScene::Created() {
    if (dialog) dialog->SetActive(false);
    // Set here so that the binder is in place before Start hands the list its rows.
    if (list) list->bindRow = {this, &SampleScene::BindRow};
}

void SampleScene::Start() {
    if (list) {
        // All rows share kind 0; what sets them apart is the index BindRow gets.
        const std::vector<int> kinds(kRowCount, 0);
        list->SetRows(kinds);
    }
    DropPile();
}

void SampleScene::BindRow(Node& row, int index) {
    // The index counts from zero: 0 shows "Toy 01" and 59 shows "Toy 60".
    if (auto* label = row.GetComponentInChildren<Label>()) label->SetText(Format("Toy {0:D2}", index + 1));
}

void SampleScene::DropPile() {
    // With no models there is no valid index to draw below.
    if (models.empty()) return;
    Node& board = World::Get().Root().AddChild("Pile");
    RandomStream& chance = Random::Game();
    for (int i = 0; i < pieceCount; ++i) {
        // The draws for a piece come in a fixed order: model, x, y, z, then two angles, since
        // braces evaluate left to right. Adding, dropping or moving one changes the pile that a
        // seed gives.
        const std::string& model =
            models[static_cast<std::size_t>(chance.Range(0, static_cast<int>(models.size())))];
        Node& piece = board.AddChild(Format("Piece{0:D3}", i));
        // Kept inactive until layer, place, mesh and body are all set, so the piece never goes
        // live half built.
        piece.SetActive(false);
        piece.SetLayer(kBoardLayer);
        piece.SetLocalPosition({chance.Range(-kDropHalfWidth, kDropHalfWidth),
                                chance.Range(kDropLowest, kDropHighest),
                                kDropCentreDepth + chance.Range(-kDropHalfDepth, kDropHalfDepth)});
        piece.SetLocalRotation(
            RotationFromAngles({chance.Range(0.0f, 360.0f), chance.Range(0.0f, 360.0f), 0.0f}));
        piece.AddComponent<MeshView>().mesh = model;
        piece.AddComponent<Body>();
        piece.SetActive(true);
    }
}

void SampleScene::OpenDialog() {
    if (!dialog) return;
    if (dialogText && nameField) {
        const std::string& name = nameField->Text();
        // An empty field gives "Hello!", while "Rex" gives "Hello, Rex!".
        dialogText->SetText(name.empty() ? std::string("Hello!") : Format("Hello, {0}!", name));
    }
    dialog->SetActive(true);
    Node& panel = dialogPanel ? *dialogPanel : *dialog;
    // Each opening starts again from 0.3, even if the last pop was cut short. The old tween is
    // killed so that two don't write the same scale, and OutBack overshoots 1 before settling
    // there.
    panel.SetLocalScale(Vec3{0.3f, 0.3f, 1.0f});
    _pop.Kill();
    _pop = NodeTweens::Scale(*this, panel, Vec3{1.0f}, 0.35f).SetEase(Ease::OutBack);
}

void SampleScene::CloseDialog() {
    if (dialog) dialog->SetActive(false);
}

}  // namespace zindora::app
