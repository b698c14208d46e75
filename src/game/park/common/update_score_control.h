#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class Label;

}  // namespace zindora

namespace zindora::park {

/// The score of a mini-game on its counter pill: points are added at once and shown when the
/// little score icons that carry them have flown home, so the number moves as they land.
class UpdateScoreControl : public Component {
public:
    static void Declare(Declaration<UpdateScoreControl>& declare);

    Ref<Label> textui;
    /// The flying icon, kept hidden; each flight is a copy.
    Ref<Node> tfIco;
    /// The icon beside the number, where the fliers land.
    Ref<Node> tfEndPos;
    Ref<Node> tfParent;

    void SetScore(int value);
    /// Adds to the score without showing it; returns the score before.
    int ModifyScore(int value);
    /// `count` icons fly from `startPosition` (a world position) to the counter, one every 0.1 s;
    /// the first that lands shows the score.
    void ModifyScoreShow(int count, Vec3 startPosition);
    void UpdateText();
    void UpdateText(int value);

    [[nodiscard]] int Score() const { return nScore; }

private:
    int nScore = 0;
};

}  // namespace zindora::park
