#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/design/store_rows.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {

class Image;
class Label;
class MButton;

}  // namespace zindora

namespace zindora::lucky_prize {

/// A step's row on the prize ladder: its prize (the picture and count of a free step, the store's
/// bag for a paid one), a lock while it is still to come and a tick once it is done. Only the
/// current paid step can be tapped, for a tip of what it sells.
class LuckyPrizeRewardItem {
public:
    static constexpr int kLocked = -1;
    static constexpr int kCurrent = 0;
    static constexpr int kDone = 1;

    LuckyPrizeRewardItem(Node& root, const Object& owner);

    void Initialized(int cfgIndex, int status, const std::vector<std::string>& sprites);
    void SetStatus(int status);
    /// Put aside into the pool: hidden, with its hint, until it is handed out again.
    void Destroy();
    void Tapped();

    Ref<Node> tfRoot;
    int nPosIndex = 0;
    int nCfgIndex = 0;
    int nStatus = kLocked;

private:
    Ref<Image> _imgBg;
    Ref<Image> _imgIcon;
    Ref<Node> _imgLock;
    Ref<Node> _imgHint;
    Ref<Node> _imgSure;
    Ref<Label> _ttCount;
    Ref<MButton> _btnItem;
    bool _paid = false;
    std::optional<cfbt_Stores> _cfgStores;
};

/// The ladder of prizes beside the game: fixed markers hold the steps, the current one on
/// `_nStartIndex`, done steps before it and locked ones after; taking a prize slides every row one
/// marker back.
class LuckyPrizeScrollView : public Component {
public:
    static void Declare(Declaration<LuckyPrizeScrollView>& declare);

    Ref<Node> _tfContent;
    Ref<Node> _tfItemTemplate;
    int _nStartIndex = 1;
    /// The paid step's icon, the free step's background, the paid step's background.
    std::vector<std::string> aySprite;

    void Initialized();
    void NextItemOne();
    void SetLastStatus();

    /// The store row of `index`, when the catalogue has one.
    [[nodiscard]] static std::optional<cfbt_Stores> StoreRow(int index);
    /// The rows on the markers, by marker.
    [[nodiscard]] const std::vector<std::unique_ptr<LuckyPrizeRewardItem>>& Items() const { return _ayItem; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void PutAside(std::unique_ptr<LuckyPrizeRewardItem> item);
    LuckyPrizeRewardItem& Place(int marker, int cfgIndex, int status, bool atFront);

    std::vector<Ref<Node>> _ayPos;
    std::vector<std::unique_ptr<LuckyPrizeRewardItem>> _ayItem;
    std::vector<std::unique_ptr<LuckyPrizeRewardItem>> _ayItemPool;
    std::vector<Tween> _moves;
};

}  // namespace zindora::lucky_prize
