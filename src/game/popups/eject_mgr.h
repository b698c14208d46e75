#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "game/popups/eject_item.h"
#include "game/popups/queue_mgr.h"

namespace zindora::popups {

/// The home scene's auto pop-up queue. When the player arrives home, the features that want
/// attention (a new pass season, a daily gift, unread mail) take turns in the order of
/// `cf_const.autoEjectDialogOrder`, one dialog after the other has closed, at most
/// `cf_const.autoEjectDialogMaxNum` of them per arrival; an entrance that has nothing to show costs
/// nothing. Each new home page hands it the entrances that stand on it; an entrance whose page has
/// gone (the old page of a tab slide) is skipped.
class EjectMgr : public Component, public QueueMgr<Ref<EjectItem>> {
public:
    static void Declare(Declaration<EjectMgr>& declare);
    static constexpr std::string_view kOpenPrefix = "Open";

    static inline Ref<EjectMgr> I;

    /// The entrances of the page now shown, in their order on it.
    void SetItems(const std::vector<EjectItem*>& entrances);
    [[nodiscard]] const std::vector<Ref<EjectItem>>& Items() const { return _items; }
    [[nodiscard]] int MaxShowNum() const { return _maxShowNum; }

    /// Brings every entrance up to date; with `isCheck` (the first arrival after the scene was
    /// made, no dialog showing) also opens what the hand-over names, or runs the queue.
    void Refresh(bool isCheck);
    void Next(EjectType type);

    /// The entrances' numbers in pop-up order; none when the text is not a whole list of numbers
    /// (an empty part, as a trailing separator leaves, spoils all of it).
    [[nodiscard]] static std::optional<std::vector<int>> ParseOrder(std::string_view text);

protected:
    void Created() override;
    void Destroyed() override;

private:
    [[nodiscard]] static bool Alive(const Ref<EjectItem>& item);
    void Queue();

    std::vector<Ref<EjectItem>> _items;
    int _maxShowNum = 0;
};

}  // namespace zindora::popups
