#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {
class Image;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::cards {

/// One card box of the store: opened free once its cooldown has run, with the time left shown
/// meanwhile, or bought for coins at any time. The box itself is opened by the reward dialog, which
/// deals its cards.
class StoreCardBoxItem : public Component {
public:
    static constexpr std::string_view kDrawCardEvent = "CardSystemDrawCard";

    static void Declare(Declaration<StoreCardBoxItem>& declare);

    Ref<MButton> _buttonFree;
    Ref<MButton> _buttonGold;
    /// Boxes are never sold for keys; the button stays hidden.
    Ref<MButton> _buttonKey;
    /// The time left, inside the group that shows only while the cooldown runs.
    Ref<Label> _freeCD;
    Ref<Label> _goldCount;
    /// The box's picture and name, by its quality.
    Ref<Image> _boxIcon;
    Ref<Label> _boxName;

    /// A row of the store's card boxes: the box quality, its coin price and its free cooldown in
    /// minutes, -1 for no such option.
    void InitData(int cardBoxQualityId, int goldCost, int freeCd);

    void ClickFree();
    void ClickGold();
    void ClickKey() {}

    [[nodiscard]] int Quality() const { return _cardBoxQualityId; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    static constexpr int kNoOption = -1;

    void RefreshFree();
    void RefreshButtons();
    void CountdownEnded();
    void OpenBox(const char* source) const;
    [[nodiscard]] Node* CountdownObject() const;

    int _cardBoxQualityId = 0;
    int _goldCost = kNoOption;
    int _freeCdTime = kNoOption;
    Tween _countdown;
};

}  // namespace zindora::cards
