#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/hook.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class WorldCamera;

/// The start-up object: the one component of the start-up scene that sets the process up (the
/// log, the roots, the screen's size), opens the first scene and ends the log when the game ends.
/// Everything else the game shows is built from templates under the roots it hands to `SceneMgr`.
class InitManager : public Component {
public:
    static void Declare(Declaration<InitManager>& declare);

    Ref<Node> tfMainRoot;
    Ref<Node> tfTopRoot;
    Ref<Node> tfSuperRoot;
    Ref<Node> tfMainRoot3D;
    Ref<Node> tfTopRoot3D;
    /// The camera over the table, on which the screen's size is measured.
    Ref<WorldCamera> mainCamera;
    /// The first scene: "LoadingScene", with which the boot order begins.
    std::string sLoadScene;

    /// Reloads the tuning constants after a download; the data layer fills it.
    static inline Hook<void()> reloadConstants{"InitManager::reloadConstants"};
    /// Told true when the game goes to the background and false when it returns; the ad service
    /// fills it.
    static inline Hook<void(bool)> unfocusBackPlay{"InitManager::unfocusBackPlay"};

    /// A downloaded file took effect: the tuning constants reload when it is theirs.
    void UpdateVersionData(std::string_view file);
    /// Whether a file key of a download names the tuning constants, with ".json" or without.
    [[nodiscard]] static bool IsConstantsFile(std::string_view file);

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;
    void Background() override;
    void Foreground() override;
};

}  // namespace zindora
