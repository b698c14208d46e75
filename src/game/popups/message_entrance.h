#pragma once

#include <string>

#include "game/popups/eject_item.h"

namespace zindora::popups {

/// The plainest entrance: when it wants attention it pops a message box with its text, and hands
/// the turn on when the box is closed. A tap on it shows the same box. Features with dialogs of
/// their own derive their entrances from `EjectItem` instead.
class MessageEntrance : public EjectItem {
public:
    static void Declare(Declaration<MessageEntrance>& declare);

    /// A language key, or the text itself.
    std::string message;
    /// Whether it pops up on arrival.
    bool wants = true;

    void Init() override;
    bool Eject() override;
    void ForceEject() override;
    void Click();

private:
    void Closed(bool confirmed);
};

}  // namespace zindora::popups
