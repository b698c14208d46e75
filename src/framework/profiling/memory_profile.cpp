/*
 * Writes the heap's allocated and reserved sizes into a label at a fixed interval. `Created` keeps
 * the node across scene switches, and `Update` adds up frame times until a refresh is due.
 */
#include "framework/profiling/memory_profile.h"

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/platform/memory_use.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

namespace zindora {

ZINDORA_COMPONENT(MemoryProfile);

void MemoryProfile::Declare(Declaration<MemoryProfile>& declare) {
    declare.Field("text", &MemoryProfile::text);
}

std::string MemoryProfile::Describe(std::size_t allocated, std::size_t reserved) {
    const auto megabytes = [](std::size_t bytes) {
        // The cast drops the fraction: 1.9 MB shows as 1.
        return static_cast<long long>(static_cast<double>(bytes) / kBytesPerMegabyte);
    };
    return Format("Total: {0} MB\nReserved: {1} MB", megabytes(allocated), megabytes(reserved));
}

void MemoryProfile::Created() {
    World::Get().KeepAcrossScenes(GetNode());
}

void MemoryProfile::Update() {
    _sinceRefresh += Clock::Get().Delta();
    // The counter starts at the full interval, so the first update already fills the label.
    if (_sinceRefresh < kRefreshSeconds) return;
    _sinceRefresh = 0.0f;
    const MemoryUse use = ReadMemoryUse();
    if (Label* label = text.Get()) label->SetText(Describe(use.allocated, use.reserved));
}

}  // namespace zindora
