#include "engine/platform/memory_use.h"

#include <malloc.h>

namespace zindora {

MemoryUse ReadMemoryUse() {
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped on their own and belong to both counts.
    return {info.uordblks + info.hblkhd, info.arena + info.hblkhd};
}

}  // namespace zindora
