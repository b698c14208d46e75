/*
 * Registers an entrance's feature number and passes the end of its dialog on to the queue's
 * manager.
 */
#include "game/popups/eject_item.h"

#include "game/popups/eject_mgr.h"

namespace zindora::popups {

void EjectItem::Declare(Declaration<EjectItem>& declare) {
    declare.Field("functionType", &EjectItem::functionType);
}

void EjectItem::End(EjectType type) {
    if (EjectMgr* mgr = EjectMgr::I.Get()) mgr->Next(type);
}

}  // namespace zindora::popups
