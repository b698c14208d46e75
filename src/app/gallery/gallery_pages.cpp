#include "app/gallery/gallery_pages.h"

#include <array>

namespace zindora::app {

namespace {

constexpr std::string_view kEffectsScene = "_SceneTemplates/EffectsScene";

}  // namespace

std::span<const GalleryPage> GalleryPages() {
    static constexpr std::array kPages{
        GalleryPage{"sample_scene", "start _SceneTemplates/SampleScene\nwait 4\n"},
        GalleryPage{"sample_dialog",
                    "start _SceneTemplates/SampleScene\n"
                    "wait 2\n"
                    "tap SampleScene/Canvas/Hud/Name\n"
                    "type Zindora\n"
                    "tap SampleScene/Canvas/Hud/Hello\n"
                    "wait 1\n"},
        // The effects showcase shows each act for 4 s; each page waits into one of them.
        GalleryPage{"effects_board", "wait 1.85\n", kEffectsScene},
        GalleryPage{"effects_chests", "wait 5.2\n", kEffectsScene},
        GalleryPage{"effects_chest_open", "wait 5.75\n", kEffectsScene},
        GalleryPage{"effects_chest_shine", "wait 7.6\n", kEffectsScene},
        GalleryPage{"effects_magnet", "wait 9.4\n", kEffectsScene},
        GalleryPage{"effects_wand", "wait 13.1\n", kEffectsScene},
        GalleryPage{"effects_rewards", "wait 16.5\n", kEffectsScene},
    };
    return kPages;
}

}  // namespace zindora::app
