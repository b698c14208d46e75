#pragma once

#include "game/popups/eject_item.h"

namespace zindora::notices {

/// The login notice's place in the home screen's pop-up queue: on arrival it opens the notice
/// when one is waiting unshown, and hands the turn on when the player closes it.
class NoticesEjectItem : public popups::EjectItem {
public:
    static void Declare(Declaration<NoticesEjectItem>& declare);

    NoticesEjectItem() { functionType = FunctionType::Notices; }

    void Init() override {}
    bool Eject() override;
    void ForceEject() override { Eject(); }
};

}  // namespace zindora::notices
