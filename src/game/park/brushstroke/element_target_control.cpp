/*
 * Shows the level's targets as a row of pictures with counts and keeps it in step with LevelData.
 * Slot, label and layer share one index throughout, and the lists may differ in length or hold
 * empty entries, which are passed over. InitTarget fills the row once the level exists,
 * ModifyTargetCount changes the count of the layer in play, and NextTarget moves the row after
 * LevelData has gone on to the next layer.
 */
#include "game/park/brushstroke/element_target_control.h"

#include <algorithm>
#include <string>

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/park/brushstroke/data_mgr.h"

namespace zindora::park::brushstroke {

ZINDORA_COMPONENT(ElementTargetControl);

void ElementTargetControl::Declare(Declaration<ElementTargetControl>& declare) {
    declare.Field("tfFbx", &ElementTargetControl::tfFbx);
    declare.Field("ttCounts", &ElementTargetControl::ttCounts);
}

// Labels stay hidden until InitTarget has a number for them.
void ElementTargetControl::Created() {
    for (const Ref<Label>& label : ttCounts) {
        if (label) label->GetNode().SetActive(false);
    }
}

void ElementTargetControl::InitTarget() {
    const std::vector<TargetData>& targets = DataMgr::I().Level.TargetDatas();
    for (size_t i = 0; i < targets.size() && i < tfFbx.size(); ++i) {
        // An empty slot skips its label too, which then stays hidden.
        if (!tfFbx[i]) continue;
        if (auto* picture = tfFbx[i]->GetComponentInChildren<Image>()) {
            picture->SetSprite(Format("Activity/Textures/{0}", targets[i].ModelId));
        }
        if (i < ttCounts.size() && ttCounts[i]) {
            ttCounts[i]->SetText(std::to_string(targets[i].Count));
            ttCounts[i]->GetNode().SetActive(static_cast<int>(i) < kShownCounts);
        }
    }
}

void ElementTargetControl::ModifyTargetCount(int value) {
    LevelData& level = DataMgr::I().Level;
    // Changes the level's own record, so the label and later readers of the level see the same
    // count. GetTarget throws when no layer is in play, so the index cast below is not negative.
    TargetData& target = level.GetTarget();
    target.Count += value;
    const auto index = static_cast<size_t>(level.CurLayerIndex());
    if (index < ttCounts.size() && ttCounts[index]) ttCounts[index]->SetText(std::to_string(target.Count));
}

void ElementTargetControl::NextTarget() {
    const int current = DataMgr::I().Level.CurLayerIndex();
    // The level has already moved on, so the finished slot is one back. At layer 0 the cast wraps
    // to a huge number, which fails both size checks, and nothing shrinks.
    const auto done = static_cast<size_t>(current - 1);
    if (done < tfFbx.size() && tfFbx[done]) {
        Node& slot = *tfFbx[done];
        NodeTweens::Scale(*this, slot, 0.0f, kShiftSeconds).OnComplete(Callback<>(this, [held = tfFbx[done]] {
            if (held) held->SetActive(false);
        }));
    }
    if (done < ttCounts.size() && ttCounts[done]) {
        Label& label = *ttCounts[done];
        UiTweens::Fade(*this, label, 0.0f, kShiftSeconds)
            .OnComplete(Callback<>(this, [held = ttCounts[done]] {
                if (held) held->GetNode().SetActive(false);
            }));
    }
    const auto shift = [this](Node& node) {
        if (auto* rect = node.GetComponent<UiRect>()) {
            // The end point is reckoned from where the node stands now, so the slots keep their
            // spacing only if the previous shift has finished.
            UiTweens::MoveAnchored(*this, *rect, rect->AnchoredPosition() - Vec2(kSlotStep, 0.0f),
                                   kShiftSeconds);
        }
    };
    for (size_t j = static_cast<size_t>(std::max(current, 0)); j < tfFbx.size(); ++j) {
        if (tfFbx[j]) shift(*tfFbx[j]);
        if (j < ttCounts.size() && ttCounts[j]) {
            Node& label = ttCounts[j]->GetNode();
            shift(label);
            // Counts the window from the layer in play: at layer 2 the labels 2, 3 and 4 show, and
            // 5 stays hidden.
            label.SetActive(static_cast<int>(j) - current < kShownCounts);
        }
    }
}

}  // namespace zindora::park::brushstroke
