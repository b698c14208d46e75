#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class Element;

/// Nudges an idle or stuck player during a level: after a while without progress the hint button
/// bobs and a matching set of pieces lights up; with six pieces in the tray the undo button bobs,
/// the very first time with a free undo; near the end of a countdown the freeze button may bob.
class OperationTip : public Component {
public:
    static void Declare(Declaration<OperationTip>& declare);
    [[nodiscard]] static OperationTip* I() { return _instance.Get(); }
    static constexpr int kBackTipSlots = 6;
    static constexpr float kFreezeTipSeconds = 60.0f;

    bool isHighlightTip = false;

    void Init();
    void CancelHintTip();
    void CancelHighlightTip();
    void BackTip(int occupied, bool isDirectCancel);
    [[nodiscard]] bool JudgeFreezeTip() const;
    void FreezeTip(float secondsLeft);
    void CancelFreezeTip();

    [[nodiscard]] bool IsHintTip() const { return _isHintTip; }
    [[nodiscard]] bool IsBackTip() const { return _isBackTip; }
    [[nodiscard]] bool IsFreezeTip() const { return _isFreezeTip; }
    [[nodiscard]] const std::vector<Element*>& HighlightElements() const { return _highlightElements; }

protected:
    void Created() override;
    void Destroyed() override;
    void Update() override;

private:
    void CancelBackTip_();
    void HintStep(float delta);
    void HighlightStep(float delta);

    static inline Ref<OperationTip> _instance;
    int _level = 0;
    float _highlightTipTime = 0.0f;
    float _hintTipTime = 0.0f;
    std::vector<Element*> _highlightElements;
    bool _isHintTip = false;
    bool _isBackTip = false;
    bool _isFreezeTip = false;
    int _freezeTipNumber = 1;
};

}  // namespace zindora
