/*
 * Gives the special kinds their effect when a triple fuses. Each looks up the function row for its
 * own `Type`, reads its values and passes them to a control, for most kinds one held by the game
 * manager. A missing row, or a value list of the wrong length where one is required, makes the
 * effect do nothing. The question block's delayed sparkle is prepared here too.
 */
#include "data/design/data_cfg.h"
#include "framework/extend/mmath.h"
#include "framework/resources/load_mgr.h"
#include "game/play/element.h"
#include "game/play/function_controls.h"
#include "game/play/game_mgr.h"
#include "game/play/special_block_reward.h"

namespace zindora {
namespace {

const cfgSpecialModelFuntion* FunctionRow(ElementType type) {
    const auto row = DataCfg::cfgSpecialModelFuntions.find(static_cast<int>(type));
    return row == DataCfg::cfgSpecialModelFuntions.end() ? nullptr : &row->second;
}

/// The one value of a kind that takes one, or 0.
int OneValue(ElementType type) {
    // The list must hold exactly one value: {30} gives 30, while {30, 5} gives 0, which callers
    // treat as no effect.
    const cfgSpecialModelFuntion* row = FunctionRow(type);
    return row != nullptr && row->FuntionValueOne.size() == 1 ? row->FuntionValueOne[0] : 0;
}

}  // namespace

void AssimilationElement::AddEffect() {
    if (!Self) return;
    auto& item = Self->GetOrAddComponent<QuestionBlockItem>();
    // Loading happens once per node, and a failed load is tried again on the next call. The effect
    // is kept inactive, ready for its later appearance.
    if (!item._particleSystem) {
        item._particleSystem = LoadMgr::LoadRes("Effect/Element_Special_Effect", *Self);
        if (item._particleSystem) item._particleSystem->SetActive(false);
    }
}

void AddTimeElement::ExecuteDestroyEffect() {
    GameMgr* game = GameMgr::I();
    if (const int value = OneValue(Type); value > 0 && game != nullptr) game->addTimeControl.Use(value);
}

void FrozenElement::ExecuteDestroyEffect() {
    GameMgr* game = GameMgr::I();
    if (const int value = OneValue(Type); value > 0 && game != nullptr) game->freezeControl->Use(value);
}

void RefreshElement::ExecuteDestroyEffect() {
    GameMgr* game = GameMgr::I();
    // Only the sign of the value counts here: 1 and 5 both run a single refresh.
    if (OneValue(Type) > 0 && game != nullptr) game->refreshControl.Use(false);
}

void HintElement::ExecuteDestroyEffect() {
    GameMgr* game = GameMgr::I();
    if (game == nullptr) return;
    // The value is a number of hints. Availability is asked again before each one, as the hint
    // just used can change the answer; 3 gives at most three.
    for (int i = OneValue(Type); i > 0; --i) {
        if (!game->randomHintControl.JudgeCanUse()) return;
        game->randomHintControl.Use(false);
    }
}

void DestroyElement::ExecuteDestroyEffect() {
    const cfgSpecialModelFuntion* row = FunctionRow(Type);
    GameMgr* game = GameMgr::I();
    if (row == nullptr || row->FuntionValueOne.size() != 2 || game == nullptr) return;
    // Sorting lets the row list its bounds either way: {5, 3} and {3, 5} both draw with 3 and 6.
    const int low = std::min(row->FuntionValueOne[0], row->FuntionValueOne[1]);
    const int high = std::max(row->FuntionValueOne[0], row->FuntionValueOne[1]);
    const int n = MMath::Random(low, high + 1);
    if (n <= 0) return;
    game->destroyControl.Use(DestroyControl::JudgeCanUse(n), nullptr);
}

void FillElement::ExecuteDestroyEffect() {
    const cfgSpecialModelFuntion* row = FunctionRow(Type);
    if (row == nullptr) return;
    // The two lists are filled by separate calls, so either may be empty without holding back the
    // other.
    if (!row->FuntionValueOne.empty()) FillControl::Use(row->FuntionValueOne);
    if (!row->FuntionValueTwo.empty()) FillControl::Use(row->FuntionValueTwo);
}

}  // namespace zindora
