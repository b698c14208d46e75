/*
 * Walks the player through up to three pieces of one special kind. `CheckGuide` matches the level
 * against the design's rows and fills the queue, `Guide_` takes the front piece and dresses it up,
 * and `Update` keeps the pointer on it until it is gone, then goes to the next piece or to `End_`.
 * `_isMove` is true for as long as this runs and gates `Update`. The start and end are announced
 * on the dispatcher, so other systems can react without being called from here.
 */
#include "game/play/element_guide_mgr.h"

#include "data/design/cf_const.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/logging/logs.h"
#include "game/play/element.h"
#include "game/play/elements_mgr.h"
#include "game/play/finger_touch_mgr.h"
#include "game/play/level_data.h"

namespace zindora {
namespace {

constexpr float kGuidedScale = 1.4f;
constexpr float kGrowSeconds = 0.1f;
constexpr int kMaxGuided = 3;
/// The pointer floats above its piece and a little nearer the player.
constexpr Vec3 kPointerOffset{0.0f, 2.0f, -0.7f};

// Null means that the kind has no text of its own; `Show` then leaves the label as it was.
const char* KeyOf(ElementType type) {
    switch (type) {
        case ElementType::Hint: return "Language438";
        case ElementType::AddTime: return "Language435";
        case ElementType::Refresh: return "Language436";
        case ElementType::Destroy: return "Language434";
        case ElementType::Freeze: return "Language440";
        case ElementType::Star:
        case ElementType::Gold: return "Language51";
        case ElementType::Fill: return "Language443";
        case ElementType::Ordinary:
        case ElementType::Assimilation: break;
    }
    return nullptr;
}

// True once the pointer has nothing more to do with a piece: it was freed, lost its node or got
// locked. Being selected is not enough, because a selected piece can still be let go.
bool Gone(const Element* element) {
    return element == nullptr || element->IsFree || !element->Self || element->IsLocked;
}

}  // namespace

ZINDORA_COMPONENT(ElementGuideView);

void ElementGuideView::Declare(Declaration<ElementGuideView>& declare) {
    declare.Field("descTex", &ElementGuideView::descTex);
    declare.Field("rootNode", &ElementGuideView::rootNode);
}

void ElementGuideView::Show(const cfgModel& config) {
    const auto type = static_cast<ElementType>(config.type);
    if (type == ElementType::Ordinary) return;
    if (rootNode) rootNode->SetActive(true);
    if (const char* key = KeyOf(type); key != nullptr && descTex) LanguageExtend::SetLKey(*descTex, key);
}

void ElementGuideView::Hide() {
    if (rootNode) rootNode->SetActive(false);
}

ZINDORA_COMPONENT(ElementGuideMgr);

void ElementGuideMgr::Declare(Declaration<ElementGuideMgr>& declare) {
    declare.Field("hideNode", &ElementGuideMgr::hideNode);
}

void ElementGuideMgr::Created() {
    _instance = this;
    HidePointer();
}

void ElementGuideMgr::Destroyed() {
    // A newer instance may have registered itself already; it must not be wiped by the old one
    // going away.
    if (_instance.Get() == this) _instance = nullptr;
}

void ElementGuideMgr::Init(ElementGuideView* view) {
    _view = view;
    if (_view) _view->Hide();
    _isMove = false;
    // The queue holds plain pointers to pooled pieces, which may stand for something else in the
    // next level, so leftovers are dropped here.
    _queue.clear();
    _guided = nullptr;
}

bool ElementGuideMgr::CheckGuide() {
    const LevelData* level = LevelMgr::Data.get();
    const ElementsMgr* elements = ElementsMgr::I();
    if (cf_const::ElementGuide.empty() || level == nullptr || elements == nullptr) return false;
    const ElementsData::ById& shown = elements->Data().DisplayedElementsId;
    for (const std::vector<int>& row : cf_const::ElementGuide) {
        // A row holds the level and then the model id: {5, 301} guides pieces of model 301 on
        // level 5. Shorter rows are skipped.
        if (row.size() < 2 || row[0] != level->Lv) continue;
        const auto found = shown.find(row[1]);
        // A matching row whose model is not on the board gives way to later rows, whereas a model
        // that is shown but has no available piece ends the search below.
        if (found == shown.end() || found->second.empty()) continue;
        for (Element* element : found->second) {
            if (element->IsGuided || element->IsSelected || element->IsLocked) continue;
            _queue.push_back(element);
            if (static_cast<int>(_queue.size()) == kMaxGuided) break;
        }
        if (_queue.empty()) return false;
        DispatcherMgr::Emit("GameScene_Guide_SpecialElement_Start");
        Guide_();
        return true;
    }
    return false;
}

// Needs a queue that is not empty, which `CheckGuide` and `Update` both check before they call.
void ElementGuideMgr::Guide_() {
    // A freed piece is left alone, since its pooled object may be waiting for reuse; one still in
    // play gives up its guided flag before the next takes it.
    if (_guided != nullptr && !_guided->IsFree) _guided->ModifyGuideStatus(false);
    _guided = _queue.front();
    _queue.pop_front();
    _guided->SetLayer(ElementLayer::kGuided);
    _guided->ModifyGuideStatus(true);
    _guided->ModifyScaleBase(kGuidedScale);
    _guided->ScaleToSize(kGuidedScale, kGrowSeconds);
    if (_view) _view->Show(_guided->Config);
    Logs::Common().Info("the guide points at a piece of {0}", _guided->Id());
    _isMove = true;
    _isHidden = false;
    if (hideNode) hideNode->SetActive(true);
    // Placed right away, so the pointer does not show at its old spot until the next `Update`.
    Follow();
}

void ElementGuideMgr::Follow() {
    if (hideNode && _guided != nullptr && _guided->Self)
        hideNode->SetPosition(_guided->Self->Position() + kPointerOffset);
}

void ElementGuideMgr::HidePointer() {
    _isHidden = true;
    if (hideNode) hideNode->SetActive(false);
}

void ElementGuideMgr::End_() {
    HidePointer();
    _isMove = false;
    _guided = nullptr;
    if (_view) _view->Hide();
    if (FingerTouchMgr* touch = FingerTouchMgr::I()) touch->SetRaycastMask(false);
    Logs::Common().Info("the guide ends");
    DispatcherMgr::Emit("GameScene_Guide_SpecialElement_End");
}

void ElementGuideMgr::Update() {
    if (!_isMove) return;
    if (!_queue.empty() && _guided == nullptr) return Guide_();
    if (_queue.empty() && Gone(_guided)) return End_();
    if (!Gone(_guided)) {
        // The pointer hides while the piece is selected and comes back if the selection is dropped
        // without the piece being locked.
        if (_guided->IsSelected) {
            if (!_isHidden) HidePointer();
        } else if (_isHidden) {
            _isHidden = false;
            if (hideNode) hideNode->SetActive(true);
        }
        Follow();
        return;
    }
    // Reached only when the current piece is gone and others wait. With three queued, the first
    // two departures lead here and the third leads to `End_`.
    Guide_();
}

}  // namespace zindora
