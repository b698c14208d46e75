#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {
class MButton;
}

namespace zindora::home {

/// The tab bar along the foot of the home scene. Each tab button carries its number (1 Shop,
/// 2 Life, 3 Home, 4 Team, 5 Rank) in `nTag` and its page's template in `sMsg`; choosing one makes
/// that page and slides it in beside the old one, the way the numbers run. The scene always opens
/// on Home. Features switch tabs through `instance`.
class SceneMainBottom : public Component {
public:
    static void Declare(Declaration<SceneMainBottom>& declare);

    enum Tab { kShop = 1, kLife = 2, kHome = 3, kTeam = 4, kRank = 5 };
    static constexpr float kFirstDelay = 0.1f;
    static constexpr float kSlideSeconds = 0.3f;

    static inline Ref<SceneMainBottom> instance;

    Ref<Node> tfContent;
    Ref<Node> imgArrow;
    Ref<MButton> btnShop;
    Ref<MButton> homeBtn;
    Ref<MButton> teamBtn;
    Ref<MButton> btnGetEnergy;
    Ref<Node> teamRedObj;

    [[nodiscard]] Node* CurrentPage() const { return _tfLayer.Get(); }
    [[nodiscard]] MButton* CurrentButton() const { return _curBtn.Get(); }

    /// Selects the tab; nothing when it is the one selected.
    void ClickBtn(MButton& button);
    /// As a tap on that tab, so nothing while it is the one selected.
    void ClickBtnShop();
    void ClickBtnTeam();
    void ClickBtnGetEnergy();
    void ClickBtnHome();
    void ClickBtnSetting();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void Select(MButton& button);
    void Style(MButton& button, bool selected);
    void Slide(Node& oldPage, Node& newPage, bool toRight);
    /// Nothing known (a null reply) hides the dot, as "no news" does.
    void TeamBoard(std::optional<bool> hasNew);

    Ref<Node> _tfLayer;
    Ref<MButton> _curBtn;
};

}  // namespace zindora::home
