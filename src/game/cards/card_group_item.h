#pragma once

#include <optional>

#include "data/design/card_rows.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {
class Image;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::cards {

/// One page of the album as a tile of the album's grid: the page's picture and name, a bar of the
/// cards owned, a finished mark once its reward is taken, or a lock with the level that opens it.
/// A tap on an open tile opens the page.
class CardGroupItem : public Component {
public:
    static constexpr std::string_view kCardsBoxTemplate = "Templates/CardSystem/CardSystemCardsBox";
    static constexpr std::string_view kRewardTakenEvent = "GetCardGroupReward";
    /// The lock's text, with the page's level as its parameter.
    static constexpr std::string_view kLockKey = "Card_GroupLock";

    static void Declare(Declaration<CardGroupItem>& declare);

    Ref<Node> _lock;
    Ref<Image> _icon;
    Ref<Label> _name;
    Ref<Label> _lockText;
    Ref<Label> _progressText;
    Ref<Image> progressBar;
    Ref<MButton> _showButtom;
    Ref<Node> _finished;
    Ref<Node> _progressObject;

    void SetInfo(const CardSystemGroup& cardGroupInfo);
    void ClickShow();

    [[nodiscard]] const std::optional<CardSystemGroup>& CardGroupInfo() const { return _cardGroupInfo; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Refresh();
    void RewardTaken(int groupId);

    std::optional<CardSystemGroup> _cardGroupInfo;
};

}  // namespace zindora::cards
