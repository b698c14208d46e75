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
    };
    return kPages;
}

}  // namespace zindora::app
