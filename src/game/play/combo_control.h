#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "game/play/game_status.h"
#include "game/play/pause_count.h"

namespace zindora {

class FlyItem;
class Image;
class Label;

/// The combo bar of the play screen and the stars that each fuse sends to the star chest. Fuses
/// that follow one another before the bar runs out make a chain: each one sends a star more than
/// the last, up to eleven, climbs a note and shows the chain's count. The bar stops while the level
/// is paused, frozen or shows an interstitial.
class ComboControl : public Component {
public:
    static void Declare(Declaration<ComboControl>& declare);
    static constexpr const char* StartIconPath = "Effect/star_icon";
    [[nodiscard]] static ComboControl* I() { return _instance.Get(); }

    Ref<Label> comboTex;
    Ref<Image> barImg;
    /// The root of the bar, hidden while no chain runs.
    Ref<Node> barRoot;
    /// What the bar says while no chain runs, so that the empty bar reads as the combo's.
    Ref<Node> idleObj;

    int comboNumber = -1;
    /// Stars still flying to the chest; the win waits for 0.
    int animNumber = 0;

    void Init();
    void Combo();
    void FlyStart(Vec3 start, bool isMoreStart);

    /// The bar's length for the chain's count, clamped to the configured bounds.
    [[nodiscard]] static float BarSeconds(int combo);
    /// How many stars the fuse that reaches `combo` sends.
    [[nodiscard]] static int StarsFor(int combo);
    [[nodiscard]] int StarNumber() const { return _starNumber; }
    [[nodiscard]] bool IsPaused() const { return _pauses.IsPaused(); }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void StatusChanged(GameStatus status);
    void Pause();
    void Play();
    void InterstitialPause();
    void InterstitialPlay();
    void ResetChain();
    void StartBar();
    Routine Fly(int stars, Vec3 start, bool isMoreStart);
    FlyItem* FreeStar();

    static inline Ref<ComboControl> _instance;
    std::vector<Ref<FlyItem>> _stars;
    int _starNumber = 0;
    bool _isPlayingInterstitial = false;
    Tween _bar;
    PauseCount _pauses;
    Sequence _pulse;
};

}  // namespace zindora
