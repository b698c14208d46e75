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
        GalleryPage{"play_pile", "start _SceneTemplates/Startup\nwait 0.1\nplay 5\nwait 3\n"},
        GalleryPage{"play_tray_full", "start _SceneTemplates/Startup\nwait 0.1\nplay 4\nlose\nwait 0.5\n"},
        GalleryPage{"play_won", "start _SceneTemplates/Startup\nwait 0.1\nplay 2\nwin\n"},
    };
    return kPages;
}

}  // namespace zindora::app
