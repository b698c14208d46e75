#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class Label;

/// A developer's overlay of the heap: two lines, what the game has allocated and what the allocator
/// holds, in whole megabytes, refreshed five times a second of game time. Nothing in the game adds
/// it; a developer drops its template ("Templates/Debug/MemoryProfile") into a scene and it stays
/// across scene switches.
class MemoryProfile : public Component {
public:
    static void Declare(Declaration<MemoryProfile>& declare);

    static constexpr float kRefreshSeconds = 0.2f;
    static constexpr double kBytesPerMegabyte = 1048576.0;

    /// The two lines for these byte counts: "Total: 12 MB\nReserved: 20 MB".
    [[nodiscard]] static std::string Describe(std::size_t allocated, std::size_t reserved);

    /// Where the lines show.
    Ref<Label> text;

protected:
    void Created() override;
    void Update() override;

private:
    float _sinceRefresh = kRefreshSeconds;
};

}  // namespace zindora
