#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {
class Image;
class Label;
}  // namespace zindora

namespace zindora::home {

/// The player's star total on the home screen. It reads the total when it starts and when the
/// account changes, not at every star: stars are won in levels, away from it.
class UpdateSumStar : public Component {
public:
    static void Declare(Declaration<UpdateSumStar>& declare);

    Ref<Label> ttNum;
    Ref<Image> imageIcon;

    void UpdateCount();
    /// Says where stars come from.
    void OnClickIcon();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;
};

}  // namespace zindora::home
