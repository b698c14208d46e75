/*
 * Carries out the effects of props and fused special pieces on the board, the tray and the clock.
 * The controls that pick pieces read the displayed pieces by kind and pass over locked, selected
 * and guided ones. Judging and acting are separate steps: DestroyControl hands its find back to
 * the caller, while RandomHintControl keeps it until Use. Freeze and refresh each hold a flag for
 * their running time, which tells a first use from a repeated one. Cool-downs and the freeze's
 * start and end go out through the dispatcher.
 */
#include "game/play/function_controls.h"

#include <algorithm>
#include <memory>

#include "data/design/cf_const.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/mmath.h"
#include "framework/logging/logs.h"
#include "framework/resources/load_mgr.h"
#include "game/play/element.h"
#include "game/play/elements_mgr.h"
#include "game/play/freeze_view.h"
#include "game/play/game_mgr.h"
#include "game/play/level_data.h"
#include "game/play/place_point.h"
#include "game/play/platform_mgr.h"
#include "game/play/refresh_effect_control.h"
#include "game/play/time_control.h"

namespace zindora {
namespace {

constexpr float kDestroySeconds = 0.3f;
constexpr float kDestroyHeight = 2.0f;
constexpr float kDestroyScale = 1.2f;
constexpr float kEffectSeconds = 0.3f;
constexpr float kRefreshEffectSeconds = 1.5f;
constexpr float kRefreshSide = 10.0f;
constexpr float kRefreshUp = 10.0f;
constexpr float kRefreshSpread = 0.8f;

/// A copy of the destroy puff at a world position, gone after 0.3 s.
void Puff(Vec3 at) {
    const ElementsMgr* elements = ElementsMgr::I();
    if (elements == nullptr || !elements->parentNode) return;
    Node* copy = LoadMgr::LoadRes(DestroyControl::kEffect, *elements->parentNode);
    if (copy == nullptr) return;
    copy->SetPosition(at);
    Tweens::Get().Delay(copy->Id(), kEffectSeconds, Callback<>(copy, [copy] { copy->Destroy(); }));
}

// Takes a piece out of play before its animation. The lock comes first, because IsFreeOnBoard
// refuses locked pieces: a hint, a stir or a second destroy then leaves it alone until it is
// removed.
void Claim(Element& element, Node* parentNode) {
    element.ModifyLockStatus(true);
    if (parentNode != nullptr) element.ModifyParent(*parentNode, true);
    element.Freeze(Freeze::All);
}

void Remove(const std::vector<Element*>& elements) {
    if (ElementsMgr* manager = ElementsMgr::I()) manager->RemoveElements(elements);
}

}  // namespace

bool IsFreeOnBoard(const Element& element) {
    // The element's own IsFree flag has to be false here, although the function's name uses the
    // same word.
    return !element.IsFree && !element.IsLocked && !element.IsSelected && !element.IsGuided;
}

void AddTimeControl::Use(int value) {
    const GameMgr* game = GameMgr::I();
    if (game == nullptr || !game->timeControl) return;
    Logs::Common().Info("the clock gains {0} s", value);
    game->timeControl->AddTimeByAnim(value, nullptr);
}

// Works through a copied list of ids, taking each out as it is tried, so no kind is used twice.
// The result's length is a multiple of three and may fall short of the request: with number 2 and
// kinds holding 5, 2 and 3 free pieces, the first and the last give three each and the second
// gives none.
std::vector<Element*> DestroyControl::JudgeCanUse(int number) {
    std::vector<Element*> result;
    const ElementsMgr* manager = ElementsMgr::I();
    if (number <= 0 || manager == nullptr) return result;
    const ElementsData::ById& shown = manager->Data().DisplayedElementsId;
    std::vector<int> ids;
    for (const auto& [id, list] : shown) ids.push_back(id);
    while (!ids.empty()) {
        const int id = ListExtend::PopR(ids);
        const auto found = shown.find(id);
        if (found == shown.end()) continue;
        std::vector<Element*> collected;
        for (Element* element : found->second) {
            // The first piece that isn't ordinary ends the search of its kind.
            if (element->Type != ElementType::Ordinary) break;
            if (!IsFreeOnBoard(*element)) continue;
            collected.push_back(element);
            // Pieces reach the result only once a third is found, so a kind with one or two free
            // pieces leaves nothing behind in it.
            if (static_cast<int>(collected.size()) < 3) continue;
            result.insert(result.end(), collected.begin(), collected.end());
            if (--number == 0) return result;
            break;
        }
    }
    return result;
}

void DestroyControl::Use(std::span<Element* const> elements, Node* parentNode) {
    if (elements.empty()) return;
    Logs::Common().Info("{0} pieces are destroyed", elements.size());
    // The moves end long after this call returns, when the caller's span may be gone, so the
    // callbacks share their own copy of the list and one counter.
    const auto all = std::make_shared<std::vector<Element*>>(elements.begin(), elements.end());
    const auto left = std::make_shared<int>(static_cast<int>(all->size()));
    for (Element* element : *all) {
        Claim(*element, parentNode);
        const Vec3 at = element->Self ? element->Self->Position() : Vec3{0.0f};
        // Only the height changes: a piece at (3, 0.5, -1) rises to (3, 2, -1).
        const Vec3 target{at.x, kDestroyHeight, at.z};
        element->ScaleToSize(kDestroyScale, kDestroySeconds);
        Tween move = element->MoveToPosition(target, kDestroySeconds, false);
        const auto arrived = [all, left, target] {
            Puff(target);
            // For three pieces the counter goes 3, 2, 1, 0, and only the last arrival removes
            // them, all in one call.
            if (--*left == 0) Remove(*all);
        };
        // The move dies with its piece's node; the board's manager then finishes the count.
        if (element->Self) {
            move.OnKill(Callback<>(ElementsMgr::I(), arrived));
        } else {
            // A piece without a node has nothing to move, but it must still be counted, or the
            // others would never be removed.
            arrived();
        }
    }
}

void DestroyControl::UseDeleteDirectly(std::span<Element* const> elements, Node* parentNode) {
    const std::vector<Element*> all(elements.begin(), elements.end());
    if (all.empty()) return;
    Logs::Common().Info("{0} pieces are destroyed at once", all.size());
    for (Element* element : all) {
        Claim(*element, parentNode);
        if (element->Self) Puff(element->Self->Position());
    }
    Remove(all);
}

void FillControl::Use(std::span<const int> data) {
    if (ElementsMgr* manager = ElementsMgr::I()) manager->FillElements(data);
}

void FillControl::Use(const IntGrid& data) {
    const LevelData* level = LevelMgr::Data.get();
    if (level == nullptr) return;
    std::vector<int> ids;
    for (const std::vector<int>& row : data) {
        if (row.size() < 2 || row[1] <= 0) continue;
        std::vector<int> candidates = level->GetModelsByModelGroupConfig(row[0]);
        // A picked kind leaves the candidates, so one row doesn't draw the same entry twice. A row
        // asking for 5 of a group with 3 candidates yields 3 ids. Each row fetches its candidates
        // afresh, so two rows of one group can repeat a kind.
        for (int i = 0; i < row[1] && !candidates.empty(); ++i) ids.push_back(ListExtend::PopR(candidates));
    }
    Use(ids);
}

void FreezeControl::Init() {
    if (_view) _view->Init();
    // Cleared by hand, because the view's Init kills the countdown and EndFreeze_ will not run for
    // it.
    _isExecuting = false;
}

// A second use replaces the countdown and does not add to it: 10 s used with 4 s left gives 10 s,
// not 14. The cool-down event goes out each time, the frost and the start event only for the
// first.
void FreezeControl::Use(int value) {
    Logs::Common().Info("the clock freezes for {0} s", value);
    if (_view) _view->Countdown(static_cast<float>(value), Callback<>(_view.Get(), [this] { EndFreeze_(); }));
    DispatcherMgr::Emit("GameScene_Prop_Cool", std::string("Freeze"), static_cast<float>(value));
    if (!_isExecuting) {
        if (_view) _view->StartFreeze();
        DispatcherMgr::Emit("GameScene_Freeze_Start");
    }
    _isExecuting = true;
}

void FreezeControl::EndFreeze_() {
    // Cleared before the end event, so that a listener asking IsExecuting already hears false.
    _isExecuting = false;
    if (_view) _view->EndFreeze(true);
    DispatcherMgr::Emit("GameScene_Freeze_End");
}

// Groups the tray's pieces by kind, then tries the kinds from the smallest need upwards until one
// has enough neighbouring free slots to the right of its last piece. With kind 7 in slots 0 and 1
// and kind 9 in slot 2, kind 7 needs one piece, and a free slot 3 settles it. A count of 0 means
// that no hint is possible.
RandomHintControl::Rule RandomHintControl::HintRule_() {
    const PlatformMgr* tray = PlatformMgr::I();
    if (tray == nullptr) return {};
    const auto& points = tray->points;
    struct Group {
        int id = 0;
        std::vector<int> slots;
    };
    // A vector keeps the kinds in the order of their first slot, and the strict comparison below
    // lets the leftmost kind win a tie.
    std::vector<Group> groups;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PlacePoint& point = *points[i];
        if (point.IsFree || point.PlacedElement == nullptr) continue;
        const int id = point.PlacedElement->Id();
        auto group = std::ranges::find(groups, id, &Group::id);
        if (group == groups.end()) {
            groups.push_back({id, {}});
            group = groups.end() - 1;
        }
        group->slots.push_back(static_cast<int>(i));
    }
    const auto freeRun = [&points](std::size_t from, int need) {
        int run = 0;
        for (std::size_t i = from; i < points.size(); ++i) {
            // A taken slot starts the run again, since the free slots must lie side by side.
            run = points[i]->IsFree ? run + 1 : 0;
            if (run >= need) return true;
        }
        return false;
    };
    if (groups.empty()) return freeRun(0, 3) ? Rule{-1, 3} : Rule{};
    // A kind with exactly three pieces needs nothing more. Left in, it would come out with a need
    // of 0 and be chosen ahead of the others.
    std::erase_if(groups, [](const Group& group) { return group.slots.size() == 3; });
    while (!groups.empty()) {
        std::size_t best = 0;
        int bestNeed = 0;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const auto size = static_cast<int>(groups[g].slots.size());
            // The need is always 1 to 3: one piece needs 2 and two need 1, while four need 2, five
            // need 1 and six need 3, which starts a new triple.
            const int need = size < 4 ? 3 - size : 3 - (size % 3);
            if (g == 0 || need < bestNeed) {
                best = g;
                bestNeed = need;
            }
        }
        const Group& chosen = groups[best];
        if (freeRun(static_cast<std::size_t>(chosen.slots.back()) + 1, bestNeed))
            return {chosen.id, bestNeed};
        // The chosen kind has no room, so it is dropped and the next one tried. The list shrinks
        // each round, which ends the loop.
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return {};
}

std::vector<Element*> RandomHintControl::GetHintElements() {
    const Rule rule = HintRule_();
    const ElementsMgr* manager = ElementsMgr::I();
    if (rule.count <= 0 || manager == nullptr) return {};
    for (const auto& [id, list] : manager->Data().DisplayedElementsId) {
        if (rule.id != -1 && id != rule.id) continue;
        // A quick refusal only: a list that is long enough can still hold too few free pieces, and
        // then the search moves on to the next kind. The result holds exactly the rule's count or
        // nothing.
        if (static_cast<int>(list.size()) < rule.count) continue;
        std::vector<Element*> found;
        for (Element* element : list) {
            if (!IsFreeOnBoard(*element)) continue;
            found.push_back(element);
            if (static_cast<int>(found.size()) == rule.count) return found;
        }
    }
    return {};
}

bool RandomHintControl::JudgeCanUse() {
    _hints = GetHintElements();
    return !_hints.empty();
}

// Without isJudge it sends the pieces kept by the last JudgeCanUse, so that call has to come
// first; otherwise the list is empty and nothing happens.
void RandomHintControl::Use(bool isJudge) {
    if (isJudge && !JudgeCanUse()) return;
    PlatformMgr* tray = PlatformMgr::I();
    // Emptied on taking, so that one judgement can't send the same pieces twice.
    const std::vector<Element*> hints = std::exchange(_hints, {});
    if (tray == nullptr || hints.empty()) return;
    Logs::Common().Info("the hint sends {0} pieces of {1}", hints.size(), hints.front()->Id());
    for (Element* element : hints) {
        element->Selected();
        element->CancelSelected();
        tray->Place(*element, true);
    }
}

void RefreshControl::Init() {
    _isCooling = false;
    // A delay left from the last level would otherwise clear the flag in the middle of the new
    // level's first cool-down.
    _cool.Kill();
}

void RefreshControl::Destroy() {
    _cool.Kill();
}

bool RefreshControl::JudgeCanUse() const {
    if (_isCooling) return false;
    const ElementsMgr* manager = ElementsMgr::I();
    if (manager == nullptr) return false;
    for (const auto& [id, list] : manager->Data().DisplayedElementsId) {
        for (const Element* element : list) {
            // The same three flags as in Use, so true means that at least one piece will be flung.
            if (!element->IsLocked && !element->IsSelected && !element->IsGuided) return true;
        }
    }
    return false;
}

void RefreshControl::Use(bool isJudge) {
    if (isJudge && !JudgeCanUse()) return;
    const auto seconds = static_cast<float>(cf_const::refreshCoolTime);
    // During a cool-down the earlier delay has to go, or it would end the new one too soon.
    _cool.Kill();
    if (const GameMgr* game = GameMgr::I()) {
        _cool = Tweens::Get().Delay(game->Id(), seconds, Callback<>(game, [this] { _isCooling = false; }));
    }
    DispatcherMgr::Emit("GameScene_Prop_Cool", std::string("Refresh"), seconds);
    if (!_isCooling) {
        Logs::Common().Info("the board is stirred");
        if (RefreshEffectControl* effect = RefreshEffectControl::I()) effect->Play(kRefreshEffectSeconds);
        if (const ElementsMgr* manager = ElementsMgr::I()) {
            for (const auto& [id, list] : manager->Data().DisplayedElementsId) {
                for (Element* element : list) {
                    if (element->IsLocked || element->IsSelected || element->IsGuided) continue;
                    // Drawn for each piece, so they scatter: the sideways push lies between -8 and
                    // 8 (10 times 0.8), while the upward push is 10 for all of them.
                    const float r = Random::Game().Range(-kRefreshSpread, kRefreshSpread);
                    element->AddForce({kRefreshSide * r, kRefreshUp, 0.0f}, ForceMode::Impulse);
                }
            }
        }
    }
    // Set only after the test above, which needs the old value to tell a first use from one during
    // a cool-down.
    _isCooling = true;
}

}  // namespace zindora
