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
        GalleryPage{"msg_box", "wait 0.1\nscene DialogSamples MsgBox\nwait 1\n"},
        GalleryPage{"msg_box_two", "wait 0.1\nscene DialogSamples MsgBoxTwo\nwait 1\n"},
        GalleryPage{"retry_dialog", "wait 0.1\nscene DialogSamples Retry\nwait 1\n"},
        GalleryPage{"msg_tip", "wait 0.1\nscene DialogSamples Tip\nwait 1\n"},
        GalleryPage{"bubble_tips", "wait 0.1\nscene DialogSamples Bubble\nwait 0.6\n"},
        GalleryPage{"waiting_dialog", "wait 0.1\nscene DialogSamples Waiting\nwait 1\n"},
        GalleryPage{"black_cut", "wait 0.1\nscene DialogSamples BlackCut\nwait 0.45\n"},
        GalleryPage{"game_guide", "wait 0.1\nscene DialogSamples Guide\nwait 1\n"},
        GalleryPage{"ad_break_box", "wait 0.1\nscene DialogSamples AdBreak\nwait 1\n"},
        GalleryPage{"skin", "start _SceneTemplates/SkinSheet\nwait 0.5\n"},
        GalleryPage{"settings_dialog", "wait 0.1\ndialog Templates/SettingsDialog\nwait 0.6\n"},
        GalleryPage{"rank_name_dialog", "wait 0.1\ndialog Templates/SceneMain/RankNameDialog\nwait 0.6\n"},
        GalleryPage{"notice_dialog", "wait 0.1\ndialog NoticeDialog\nwait 0.6\n"},
    };
    return kPages;
}

}  // namespace zindora::app
