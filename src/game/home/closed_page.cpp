/*
 * Turns the page's one button press into an "ActiveHomeBtn" event and switches no tab itself.
 */
#include "game/home/closed_page.h"

#include "framework/bus/dispatcher_mgr.h"

namespace zindora::home {

ZINDORA_COMPONENT(ClosedPage);

void ClosedPage::Declare(Declaration<ClosedPage>& declare) {
    declare.Handler("GoHome", &ClosedPage::GoHome);
}

void ClosedPage::GoHome() {
    DispatcherMgr::Emit("ActiveHomeBtn");
}

}  // namespace zindora::home
