#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {
class Image;
}

namespace zindora::player {
class Account;
class Bag;
class User;
}  // namespace zindora::player

namespace zindora::account {

/// A tip that rides the end of its parent's bar as the bar fills.
class TipWithProgress : public Component {
public:
    static void Declare(Declaration<TipWithProgress>& declare);

    Ref<Image> progressImage;
    bool canCheckPosition = false;
    /// The bar's width and a little more, so that the tip clears the end.
    float wight = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

/// A user's summary panel: medal, name, level, stars and props. No screen fills it yet; the
/// comparison dialog fills its panels itself.
class UserBaseInfo : public Component {
public:
    static void Declare(Declaration<UserBaseInfo>& declare);

    void Init(const player::Account& /*account*/, const player::User& /*user*/, const player::Bag& /*bag*/) {}
};

}  // namespace zindora::account
