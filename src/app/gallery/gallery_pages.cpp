#include "app/gallery/gallery_pages.h"

#include <array>

namespace zindora::app {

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
        GalleryPage{"skin", "start _SceneTemplates/SkinSheet\nwait 0.5\n"},
        // The effects showcase shows each act for 4 s; each page waits into one of them.
        GalleryPage{"effects_board", "start _SceneTemplates/EffectsScene\nwait 1.85\n"},
        GalleryPage{"effects_chests", "start _SceneTemplates/EffectsScene\nwait 5.2\n"},
        GalleryPage{"effects_chest_open", "start _SceneTemplates/EffectsScene\nwait 5.75\n"},
        GalleryPage{"effects_chest_shine", "start _SceneTemplates/EffectsScene\nwait 7.6\n"},
        GalleryPage{"effects_magnet", "start _SceneTemplates/EffectsScene\nwait 9.4\n"},
        GalleryPage{"effects_wand", "start _SceneTemplates/EffectsScene\nwait 13.1\n"},
        GalleryPage{"effects_rewards", "start _SceneTemplates/EffectsScene\nwait 16.5\n"},
    };
    return kPages;
}

}  // namespace zindora::app
