/*
 * Follows up to two fingers over the board and turns them into selected and placed pieces. Update
 * lets touches through only while the game status is Playing. TouchPass keeps one record per
 * finger, which Press, Check and Release carry from the first contact through sliding to the lift.
 * Check finds the piece with Hit and moves the selection, and Release offers it to the tray. When
 * play stops, an interstitial starts or no touches remain, ClearInfos_ drops the records.
 */
#include "game/play/finger_touch_mgr.h"

#include <array>

#include "engine/input/touch_input.h"
#include "engine/ui/ui_system.h"
#include "engine/world3d/body.h"
#include "engine/world3d/world3d.h"
#include "engine/world3d/world_camera.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/sound/audio_mgr.h"
#include "game/play/element.h"
#include "game/play/elements_mgr.h"
#include "game/play/game_mgr.h"
#include "game/play/operation_tip.h"
#include "game/play/platform_mgr.h"

namespace zindora {
namespace {

constexpr float kRayLength = 100.0f;
/// The touch point first, then eight points round it, so that a finger near a piece still finds it.
constexpr std::array<Vec2, 9> kRayOffsets{{
    {0.0f, 0.0f},
    {-20.0f, 0.0f},
    {-16.0f, 16.0f},
    {0.0f, 20.0f},
    {16.0f, 16.0f},
    {20.0f, 0.0f},
    {16.0f, -16.0f},
    {0.0f, -20.0f},
    {-16.0f, -16.0f},
}};
// Finger ids 0 and 1 are followed; a third finger, with id 2, is skipped.
constexpr int kFingersThatPlay = 2;

}  // namespace

ZINDORA_COMPONENT(FingerTouchMgr);

void FingerTouchMgr::Declare(Declaration<FingerTouchMgr>& declare) {
    declare.Field("elementCamera", &FingerTouchMgr::elementCamera);
}

void FingerTouchMgr::Created() {
    _instance = this;
    DispatcherMgr::On("InGame_Interstitial_Start", this, &FingerTouchMgr::ClearInfos_);
}

void FingerTouchMgr::Destroyed() {
    DispatcherMgr::Off("InGame_Interstitial_Start", this, &FingerTouchMgr::ClearInfos_);
    if (_instance.Get() == this) _instance = nullptr;
}

void FingerTouchMgr::Init() {
    _isCanOperation = true;
    _infos.clear();
}

void FingerTouchMgr::CancelTips() {
    if (OperationTip* tip = OperationTip::I()) {
        tip->CancelHighlightTip();
        tip->CancelHintTip();
    }
}

// A piece can be freed or locked by other code while a finger still holds it, so this is asked
// before a selection is cancelled or placed.
bool FingerTouchMgr::IsLive(const Element* element) {
    return element != nullptr && !element->IsFree && !element->IsLocked;
}

void FingerTouchMgr::ClearInfos_() {
    for (auto& [id, info] : _infos) {
        if (IsLive(info.SelectedElement)) info.SelectedElement->CancelSelectedByAnim();
    }
    _infos.clear();
}

void FingerTouchMgr::Update() {
    const GameMgr* game = GameMgr::I();
    const GameStatus status = game != nullptr ? game->Status() : GameStatus::None;
    if (status == GameStatus::None) return;
    if (status != GameStatus::Playing) {
        // The flag makes the clearing happen once, on the first frame out of play, and not on each
        // frame of a pause.
        if (_isCanOperation) {
            _isCanOperation = false;
            ClearInfos_();
        }
        return;
    }
    _isCanOperation = true;
    TouchPass();
}

void FingerTouchMgr::TouchPass() {
    const auto touches = TouchInput::Get().Touches();
    if (touches.empty()) {
        if (!_infos.empty()) ClearInfos_();
        return;
    }
    for (const Touch& touch : touches) {
        if (touch.fingerId >= kFingersThatPlay) continue;
        // Skipping the first contact leaves IsDown false. The later moves and the lift of a finger
        // that began on the interface therefore select and place nothing, even if it slides onto
        // the board.
        if (touch.phase == TouchPhase::Began && UiSystem::Get().IsOverUi(touch.position)) continue;
        TouchInfo& info = _infos[touch.fingerId];
        info.FingerId = touch.fingerId;
        info.Position = touch.position;
        switch (touch.phase) {
            case TouchPhase::Began: Press(info); break;
            case TouchPhase::Moved:
                if (info.IsDown) Check(info);
                break;
            case TouchPhase::Ended: Release(info); break;
            case TouchPhase::Stationary:
            case TouchPhase::Canceled: break;
        }
    }
}

void FingerTouchMgr::Press(TouchInfo& info) {
    if (info.IsDown) return;
    info.IsDown = true;
    Check(info);
}

Element* FingerTouchMgr::Hit(Vec2 point, bool& hitSomething) const {
    hitSomething = false;
    const WorldCamera* camera = elementCamera ? elementCamera.Get() : SceneMgr::mainCamera.Get();
    if (camera == nullptr) return nullptr;
    // The exact point is tried before its neighbours, and the first ray to strike a body ends the
    // search. A piece 20 units to the left is found only if the centre ray hits nothing.
    for (const Vec2 offset : kRayOffsets) {
        const auto hit = World3D::Get().CastRay(camera->UiRay(point + offset), kRayLength,
                                                static_cast<LayerMask>(_raycastMask));
        if (!hit || hit->body == nullptr) continue;
        hitSomething = true;
        const ElementsMgr* elements = ElementsMgr::I();
        return elements != nullptr ? elements->Data().GetElement(hit->body->GetNode()) : nullptr;
    }
    return nullptr;
}

// Brings the selection in line with what is under the finger. Empty board or a locked piece lets
// the old piece go, the same piece changes nothing, and another piece replaces it.
void FingerTouchMgr::Check(TouchInfo& info) {
    bool hitSomething = false;
    Element* element = Hit(info.Position, hitSomething);
    if (element == nullptr || element->IsLocked) return Drop(info);
    if (element == info.SelectedElement) return;
    // The old piece is let go before the new one is stored, because Drop resets SelectedElement to
    // null.
    Drop(info);
    element->SelectedByAnim(nullptr);
    info.SelectedElement = element;
}

void FingerTouchMgr::Drop(TouchInfo& info) {
    if (!info.IsDown || info.SelectedElement == nullptr) return;
    // Reached only when a selection is really given up, so sliding over empty board does not
    // restart the idle tips.
    CancelTips();
    if (IsLive(info.SelectedElement)) info.SelectedElement->CancelSelectedByAnim();
    info.SelectedElement = nullptr;
}

void FingerTouchMgr::Release(TouchInfo& info) {
    if (!info.IsDown) return;
    // The piece and the finger id are copied first: erasing the record destroys info, which must
    // not be used after that.
    Element* element = info.SelectedElement;
    const int finger = info.FingerId;
    _infos.erase(finger);
    CancelTips();
    if (!IsLive(element)) return;
    PlatformMgr* tray = PlatformMgr::I();
    // The tray may refuse the piece; it then stays on the board and its selection is undone with
    // the animation.
    if (tray != nullptr && tray->JudgePlace(*element)) {
        if (AudioMgr* audio = AudioMgr::I()) audio->PlaySound("selected");
        element->CancelSelected();
        tray->Place(*element, false);
    } else {
        element->CancelSelectedByAnim();
    }
}

}  // namespace zindora
