#pragma once

#include <functional>

#include "engine/core/hook.h"
#include "engine/scene/component_type.h"

namespace zindora {

/// Frees the pictures, meshes and sounds that nothing refers to any more whenever
/// "Unload_Unused_Assets" is raised: after every scene switch, and after a won level. It stands in
/// the start-up scene, so it hears the event from every scene. The read templates go first, then
/// whatever the game's own caches give up through `release`.
class UnloadUnusedAssets : public Component {
public:
    static void Declare(Declaration<UnloadUnusedAssets>& declare);

    /// What else frees unused resources; the game fills it with its caches' release.
    static inline Hook<void()> release{"UnloadUnusedAssets::release", HookFill::Optional,
                                       "the caches of features to come; the read templates go here already"};

    /// `immediately` frees now; otherwise at the next physics step, once the frame's work is done.
    void Unload(bool immediately);

protected:
    void Created() override;
    void Destroyed() override;

private:
    void UnloadNow();

    bool _pending = false;
};

}  // namespace zindora
