#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {
class Image;
class Label;
}  // namespace zindora

namespace zindora::account {

/// The account's card in the settings: name, level, stars, coins and props, with the linked
/// platform's badge while logged in. It follows the player's data as it changes.
class InitUserDetailInfoSet : public Component {
public:
    static constexpr const char* kTemplate = "Templates/Login/UserDetailInfoDialog";

    static void Declare(Declaration<InitUserDetailInfoSet>& declare);

    Ref<Label> textName;
    Ref<Label> textMaxLv;
    Ref<Label> textStar;
    Ref<Label> textGold;
    Ref<Label> textProp1;
    Ref<Label> textProp2;
    Ref<Label> textProp3;
    Ref<Label> textProp4;
    Ref<Image> loginPlatformImg;
    /// Guest, Facebook, Google, Apple: by platform id + 1.
    std::vector<std::string> platformIcons;

    void Redraw();

protected:
    void Created() override;
    void Disabled() override;
};

}  // namespace zindora::account
