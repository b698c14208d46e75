/*
 * Builds the row of stage bars and drives their fill and width with tweens. ResetStageProgress
 * must run first: until then there is no current image, so UpdateProductProgress and
 * OnLevelStagePass do nothing. It creates the bars and hands the first to MakeCurrent, which
 * chooses the image that UpdateProductProgress fills from the counts in ElementsMgr.
 * OnLevelStagePass moves on to the next bar. The fill tween and the size tweens are held so that a
 * reset or the component's end can kill them.
 */
#include "game/play/game_stage_progress.h"

#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/language/language_extend.h"
#include "framework/logging/logs.h"
#include "game/play/elements_mgr.h"
#include "game/play/level_data.h"

namespace zindora {
namespace {

constexpr const char* _progressImageString = "ImageProgress";
constexpr const char* _progressCompleteString = "ImageComplete";
constexpr const char* LevelTextString_ = "Lv";
/// The mark of a stage still to come, so that its short bar does not read as a stray dot.
constexpr const char* kPendingString = "ImagePending";
constexpr float kMoveSeconds = 0.5f;
constexpr std::string_view kStageKey = "Play_Stage";

Image* ImageOf(const Node& bar, std::string_view child) {
    Node* node = bar.FindChild(child);
    return node != nullptr ? node->GetComponent<Image>() : nullptr;
}

void SetChildActive(const Node& bar, std::string_view child, bool active) {
    if (Node* node = bar.FindChild(child)) node->SetActive(active);
}

}  // namespace

ZINDORA_COMPONENT(GameStageProgress);

void GameStageProgress::Declare(Declaration<GameStageProgress>& declare) {
    declare.Field("stageProgressSprites", &GameStageProgress::stageProgressSprites);
    declare.Field("stageProgressWidth", &GameStageProgress::stageProgressWidth);
    declare.Field("stageProgressDefaultWidth", &GameStageProgress::stageProgressDefaultWidth);
    declare.Field("stageProgressTemplate", &GameStageProgress::stageProgressTemplate);
    declare.Field("stageProgressRoot", &GameStageProgress::stageProgressRoot);
    declare.Field("_currenStageProgressText", &GameStageProgress::_currenStageProgressText);
}

void GameStageProgress::Created() {
    _instance = this;
}

void GameStageProgress::Destroyed() {
    // The setters write to bars and the size callbacks switch their children, so the tweens end
    // with the component.
    _completeProgressTweener.Kill();
    for (Tween& tween : _sizeTweens) tween.Kill();
    // Clears the shared pointer only if it still names this component, so one created before this
    // one went stays registered.
    if (_instance.Get() == this) _instance = nullptr;
}

// Gives the fill as drawn, which lies between the old and new ratio while a tween runs; 0 when
// there is no current image.
float GameStageProgress::CurrentFill() const {
    return _currenStageProgressImage ? _currenStageProgressImage->FillAmount() : 0.0f;
}

void GameStageProgress::ResetStageProgress() {
    bool isRapidly = false;
    bool isRegenerate = false;
    LevelMgr::GetLevelStatus(isRapidly, isRegenerate);
    _isRegenerate = isRegenerate;
    // Serves both as the index of the last bar and as the index into the sprite and width lists.
    // One wave gives 0, so one bar with entry 0; two waves give 1, so two bars that both use entry
    // 1.
    _stageResourceIndex = isRegenerate ? 1 : 0;
    // With -1 MakeCurrent sees no earlier bar, so it marks none as completed.
    _currenStageProgressIndex = -1;
    _completeProgressTweener.Kill();
    for (Tween& tween : _sizeTweens) tween.Kill();
    _sizeTweens.clear();
    for (const Ref<Node>& bar : _allStageProgress) {
        if (bar) bar->Destroy();
    }
    _allStageProgress.clear();
    _currenStageProgressImage = nullptr;
    if (!stageProgressRoot || !stageProgressTemplate.IsSet()) return;
    for (int i = 0; i <= _stageResourceIndex; ++i) {
        Node& bar = Instantiate(stageProgressTemplate, *stageProgressRoot);
        // The bar is set up before it is activated, so it first shows at its small size with an
        // empty fill.
        PrepareBar(bar);
        bar.SetActive(true);
        _allStageProgress.emplace_back(&bar);
    }
    // This has to come before the progress update, which writes to the image chosen here.
    MakeCurrent(0);
    UpdateProductProgress(false);
}

void GameStageProgress::PrepareBar(Node& bar) {
    // Width and height are equal, so a waiting bar is a square; MakeCurrent later changes the
    // width alone.
    if (auto* rect = bar.GetComponent<UiRect>())
        rect->SetSizeDelta({stageProgressDefaultWidth, stageProgressDefaultWidth});
    if (Image* fill = ImageOf(bar, _progressImageString)) {
        const auto index = static_cast<std::size_t>(_stageResourceIndex);
        if (index < stageProgressSprites.size()) fill->SetSprite(stageProgressSprites[index]);
        fill->SetFillAmount(0.0f);
    }
    SetChildActive(bar, _progressCompleteString, false);
    SetChildActive(bar, kPendingString, true);
    if (Node* lv = bar.FindChild(LevelTextString_)) {
        if (auto* label = lv->GetComponent<Label>())
            LanguageExtend::SetLKey(*label, kStageKey, LevelMgr::Data ? LevelMgr::Data->Lv : 0);
        lv->SetActive(false);
    }
}

void GameStageProgress::UpdateProductProgress(bool doAnimation) {
    const ElementsMgr* elements = ElementsMgr::I();
    if (elements == nullptr || !_currenStageProgressImage) return;
    const int total = elements->Data().DisplayedTotalNumber;
    // Leaves the fill as it is when nothing is counted, which also avoids dividing by zero.
    if (total <= 0) return;
    const float v = static_cast<float>(elements->Data().DisplayedCollectNumber) / static_cast<float>(total);
    _currenCompleteProgress = v;
    // A running tween would go on writing its own values over the new ones. The next one starts
    // from the drawn fill, so if a move from 0.2 to 0.4 is cut at 0.3, it goes on from 0.3.
    _completeProgressTweener.Kill();
    if (!doAnimation) {
        _currenStageProgressImage->SetFillAmount(v);
        return;
    }
    const Ref<Image> image = _currenStageProgressImage;
    _completeProgressTweener = Tweens::Get().FromTo(
        Id(),
        [image](float value) {
            if (image) image->SetFillAmount(value);
        },
        image->FillAmount(), v, kMoveSeconds);
}

void GameStageProgress::OnLevelStagePass(int, int currentStageIndex) {
    if (!_isRegenerate) return;
    if (_currenStageProgressText) _currenStageProgressText->SetText("");
    if (_currenStageProgressImage) {
        _completeProgressTweener.Kill();
        const Ref<Image> image = _currenStageProgressImage;
        // This tween is deliberately not kept in _completeProgressTweener, since the
        // UpdateProductProgress call below kills that one and would leave the old bar part full.
        // It holds its own reference to the image because MakeCurrent is about to replace the
        // member.
        Tweens::Get().FromTo(
            Id(),
            [image](float value) {
                if (image) image->SetFillAmount(value);
            },
            image->FillAmount(), 1.0f, kMoveSeconds);
    }
    MakeCurrent(currentStageIndex);
    UpdateProductProgress(false);
}

void GameStageProgress::MakeCurrent(int index) {
    if (index < 0 || index >= BarCount()) return;
    // Without a UiRect the bar is skipped and its callback does not run, so the completed mark
    // depends on that component.
    const auto resize = [this](const Ref<Node>& bar, Vec2 to, Callback<> done) {
        auto* rect = bar ? bar->GetComponent<UiRect>() : nullptr;
        if (rect == nullptr) return;
        const Ref<UiRect> held = rect;
        Tween tween = Tweens::Get().FromTo(
            Id(),
            [held](Vec2 size) {
                if (held) held->SetSizeDelta(size);
            },
            rect->SizeDelta(), to, kMoveSeconds);
        if (done) tween.OnComplete(std::move(done));
        _sizeTweens.push_back(tween);
    };
    if (index != _currenStageProgressIndex && _currenStageProgressIndex >= 0) {
        const Ref<Node> done = _allStageProgress[static_cast<std::size_t>(_currenStageProgressIndex)];
        // The marks change only once the bar has shrunk. In a stage pass the closing fill lasts
        // the same kMoveSeconds, so the bar fills up while it narrows and the completed mark then
        // replaces it.
        resize(done, {stageProgressDefaultWidth, stageProgressDefaultWidth}, Callback<>(this, [done] {
                   if (!done) return;
                   SetChildActive(*done, _progressImageString, false);
                   SetChildActive(*done, _progressCompleteString, true);
                   SetChildActive(*done, LevelTextString_, false);
               }));
        Logs::Common().Info("ResetCurrenProgressUI  completeStageProgress");
    }
    const Ref<Node> bar = _allStageProgress[static_cast<std::size_t>(index)];
    const auto width_index = static_cast<std::size_t>(_stageResourceIndex);
    const float width =
        width_index < stageProgressWidth.size() ? stageProgressWidth[width_index] : stageProgressDefaultWidth;
    resize(bar, {width, stageProgressDefaultWidth}, nullptr);
    Logs::Common().Info("ResetCurrenProgressUI  nowStageProgressRT");
    if (bar) {
        _currenStageProgressImage = ImageOf(*bar, _progressImageString);
        SetChildActive(*bar, _progressImageString, true);
        SetChildActive(*bar, LevelTextString_, true);
        SetChildActive(*bar, kPendingString, false);
    }
    // Set last, because the block above needs the old index to find the bar to shrink.
    _currenStageProgressIndex = index;
}

}  // namespace zindora
