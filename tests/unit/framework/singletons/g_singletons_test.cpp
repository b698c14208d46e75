/*
 * Checks that releasing all GSingleton services at once leaves none behind, and that a service can
 * be made again after a restart, to be released in its turn by a second call.
 */
#include <gtest/gtest.h>

#include "framework/singletons/g_singleton.h"
#include "framework/timing/g_time_cycle.h"
#include "framework/timing/g_timer.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

using GSingletonsTest = EngineTest;

TEST_F(GSingletonsTest, ReleasingAllLetsEveryServiceStartAfreshInTheNextGame) {
    GTimer::ins();
    GTimeCycle::ins();
    GSingletons::ReleaseAll();
    EXPECT_FALSE(GTimer::Exists());
    EXPECT_FALSE(GTimeCycle::Exists());
    Restart(true);
    GTimer::ins();
    EXPECT_TRUE(GTimer::Exists());
    GSingletons::ReleaseAll();
    EXPECT_FALSE(GTimer::Exists());
}

}  // namespace
}  // namespace zindora::test
