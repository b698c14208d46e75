/*
 * Fills the login notice's turn in the pop-up queue by giving NoticesEntrance a callback that ends
 * the turn with Continue.
 */
#include "game/notices/notices_eject_item.h"

#include "game/notices/notices_entrance.h"

namespace zindora::notices {

ZINDORA_COMPONENT(NoticesEjectItem);

void NoticesEjectItem::Declare(Declaration<NoticesEjectItem>& declare) {
    declare.Inherit<popups::EjectItem>();
}

bool NoticesEjectItem::Eject() {
    return NoticesEntrance::Eject(Callback<>(this, [this] { End(popups::EjectType::Continue); }));
}

}  // namespace zindora::notices
