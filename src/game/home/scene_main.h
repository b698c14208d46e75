#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora::home {

/// The home scene's root, what the player sees between levels: the top bar of counters, the
/// pages and the tab bar. Other screens fly coins and lives to its two icons.
class SceneMain : public Component {
public:
    static void Declare(Declaration<SceneMain>& declare);
    static constexpr std::string_view kSceneName = "MainScene";

    static inline Ref<SceneMain> ins;

    Ref<Node> goldIcon;
    Ref<Node> energyIcon;
    /// Until the home page has run the pop-up queue once after the scene was loaded.
    bool isCheckEject = true;

protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace zindora::home
