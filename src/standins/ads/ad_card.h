#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {
class Label;
}  // namespace zindora

namespace zindora::standins {

/// The desktop's stand-in for a full-screen advert: a card in the game's skin with one of our own
/// house adverts under an advert's mark, as a real network fills a slot it has nothing else for,
/// each card the next advert in turn. It covers the whole screen and takes every tap, counts down a
/// few seconds of real time and then closes as watched. Skip closes it at once, unwatched. It
/// answers exactly once, also when it is destroyed before its end.
class AdCard : public Component {
public:
    static constexpr const char* kTemplate = "Templates/Standins/AdCard";
    static constexpr float kRewardedSeconds = 3.0f;
    static constexpr float kInterstitialSeconds = 2.0f;

    /// How a card ends: "succ" when watched to the end, "skip" when skipped, "fail" when it went.
    using Finished = void (*)(bool rewarded, const std::string& placement, const std::string& status);

    static void Declare(Declaration<AdCard>& declare);

    /// A card on the super root, above everything else.
    static AdCard& Open(bool rewarded, std::string placement, Finished finished);

    Ref<Label> textTime;
    Ref<Label> textKind;
    /// The house adverts, of which each card shows one.
    std::vector<Ref<Node>> adverts;

    void ClickSkip();
    [[nodiscard]] bool IsRewarded() const { return _rewarded; }

protected:
    void Update() override;
    void Destroyed() override;

private:
    void Finish(const std::string& status);
    void ShowTime();

    bool _rewarded = true;
    bool _finished = false;
    float _left = 0.0f;
    std::string _placement;
    Finished _onFinished = nullptr;
    /// The house advert the next card shows, in turn from the first of the run.
    static inline std::size_t _nextAdvert = 0;
};

}  // namespace zindora::standins
