/*
 * Keeps the release functions of the singletons made so far, each listed once, and runs them in
 * reverse order: A, B, C end as C, B, A.
 */
#include "framework/singletons/g_singleton.h"

#include <algorithm>
#include <vector>

namespace zindora {
namespace {

std::mutex madeLock;
std::vector<void (*)()> made;

}  // namespace

void GSingletons::Made(void (*release)()) {
    const std::scoped_lock lock(madeLock);
    if (std::find(made.begin(), made.end(), release) == made.end()) made.push_back(release);
}

void GSingletons::ReleaseAll() {
    // The list is taken out under the lock and run outside it, since a release takes its
    // singleton's own lock and may make another service, which calls Made and needs this lock
    // again.
    std::vector<void (*)()> all;
    {
        const std::scoped_lock lock(madeLock);
        all.swap(made);
    }
    for (auto release = all.rbegin(); release != all.rend(); ++release) (*release)();
}

}  // namespace zindora
