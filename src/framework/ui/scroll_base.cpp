/*
 * Runs `Reset` from a routine that checks `_isInit` once a frame; each request restarts it.
 */
#include "framework/ui/scroll_base.h"

namespace zindora {

void ScrollBase::ExecuteRefresh() {
    Routines::Get().Stop(_refresh);
    _refresh = Routines::Get().Start(*this, IERefresh());
}

Routine ScrollBase::IERefresh() {
    while (!_isInit) co_await NextFrame();
    Reset();
}

}  // namespace zindora
