#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template_ref.h"
#include "engine/tween/tween.h"

namespace zindora {

class Image;
class Label;
class UiRect;

/// How much of the board the player has cleared: one bar for a level whose pieces come at once,
/// two side by side for a level in two waves. The current bar is wide and fills as pieces go;
/// when the second wave drops, the first shrinks to a completed mark and the second widens.
class GameStageProgress : public Component {
public:
    static void Declare(Declaration<GameStageProgress>& declare);
    [[nodiscard]] static GameStageProgress* I() { return _instance.Get(); }

    std::vector<std::string> stageProgressSprites;
    std::vector<float> stageProgressWidth;
    float stageProgressDefaultWidth = 40.0f;
    TemplateRef stageProgressTemplate;
    Ref<Node> stageProgressRoot;
    Ref<Label> _currenStageProgressText;

    void ResetStageProgress();
    void UpdateProductProgress(bool doAnimation);
    void OnLevelStagePass(int beforeStageIndex, int currentStageIndex);

    [[nodiscard]] int BarCount() const { return static_cast<int>(_allStageProgress.size()); }
    [[nodiscard]] int CurrentIndex() const { return _currenStageProgressIndex; }
    [[nodiscard]] float CurrentFill() const;

protected:
    void Created() override;
    void Destroyed() override;

private:
    void PrepareBar(Node& bar);
    void MakeCurrent(int index);

    static inline Ref<GameStageProgress> _instance;
    int _stageResourceIndex = 0;
    int _currenStageProgressIndex = -1;
    Ref<Image> _currenStageProgressImage;
    std::vector<Ref<Node>> _allStageProgress;
    Tween _completeProgressTweener;
    float _currenCompleteProgress = 0.0f;
    bool _isRegenerate = false;
    std::vector<Tween> _sizeTweens;
};

}  // namespace zindora
